#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/rotation.h"

namespace tambrel {

class Component;
class Object;
class Texture;
struct Material;
struct Mesh;

/// Walks the fields that a component names in its `describe`. The scene loader fills them, and a deep
/// copy points the references among them at the copies, so each field is declared once:
///
///     void describe(Fields& fields) override {
///         fields("speed", speed);
///         fields("door", door);            // a scene must set this reference
///         fields.optional("lamp", lamp);   // and need not set this one
///     }
///
/// A field is a bool, an int, a float, a string, an enumeration, a vector, a rotation, a curve, a pointer to
/// an object or a component, a shared texture, material or mesh, a struct with its own `describe`, or a
/// `std::vector`, `std::array` or `std::optional` of those. In a scene file a vector is an array of numbers,
/// a rotation Euler angles, a keyframe [time, value, in, out], a texture a resource path, and an enumeration
/// its number, or its name where `choice` gives names.
class Fields {
public:
    virtual ~Fields() = default;

    template <class T>
    void operator()(std::string_view name, T& value) {
        field(name, value, isReference<T>);
    }

    template <class T>
    void optional(std::string_view name, T& value) {
        field(name, value, false);
    }

    /// An enumeration that scenes give by name; `names` are in the order of its values.
    template <class Enum>
    void choice(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) {
        if (!enterField(name, false)) return;
        int index = static_cast<int>(value);
        visitChoice(index, names);
        value = static_cast<Enum>(index);
        leave();
    }

protected:
    using ComponentTest = bool (*)(const Component&);

    /// False to pass the field over.
    virtual bool enterField(std::string_view name, bool required) = 0;
    /// The number of items that the list should have.
    virtual std::size_t listSize(std::size_t size, bool resizable) = 0;
    virtual void enterItem(std::size_t index) = 0;
    virtual void leave() = 0;
    /// Whether an empty `std::optional` that the walk has entered gets a value.
    virtual bool fillsOptionals() const { return false; }

    virtual void visit(bool&) {}
    virtual void visit(int&) {}
    virtual void visit(float&) {}
    virtual void visit(std::string&) {}
    virtual void visit(Quat&) {}
    virtual void visit(std::shared_ptr<Texture>&) {}
    virtual void visit(std::shared_ptr<Material>&) {}
    virtual void visit(std::shared_ptr<Mesh>&) {}
    virtual void visit(Object*& reference) = 0;
    virtual void visitComponent(Component*& reference, ComponentTest fits) = 0;
    virtual void visitChoice(int&, std::initializer_list<std::string_view>) {}

private:
    template <class T>
    static constexpr bool isReference = std::is_pointer_v<T>;

    template <class T>
    void field(std::string_view name, T& value, bool required) {
        if (!enterField(name, required)) return;
        visit(value);
        leave();
    }

    template <class List>
    void visitItems(List& items, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            enterItem(i);
            visit(items[i]);
            leave();
        }
    }

    template <std::derived_from<Component> T>
    void visit(T*& reference) {
        Component* component = reference;
        visitComponent(component, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
        reference = static_cast<T*>(component);
    }

    template <class T>
    void visit(std::vector<T>& items) {
        items.resize(listSize(items.size(), true));
        visitItems(items, items.size());
    }

    template <class T, std::size_t N>
    void visit(std::array<T, N>& items) {
        visitItems(items, listSize(N, false));
    }

    template <glm::length_t N, class T>
    void visit(glm::vec<N, T>& vector) {
        visitItems(vector, listSize(N, false));
    }

    template <class T>
    void visit(std::optional<T>& value) {
        if (!value && fillsOptionals()) value.emplace();
        if (value) visit(*value);
    }

    void visit(Keyframe& key) {
        Vec4 numbers{key.time, key.value, key.inTangent, key.outTangent};
        visit(numbers);
        key = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }

    void visit(Curve& curve) { visit(curve.keys); }

    template <class T>
    std::enable_if_t<std::is_enum_v<T>> visit(T& value) {
        int number = static_cast<int>(value);
        visit(number);
        value = static_cast<T>(number);
    }

    template <class T>
    auto visit(T& record) -> decltype(record.describe(*this)) {
        record.describe(*this);
    }
};

}  // namespace tambrel
