#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace tambrel {

enum class Keep { WorldPose, LocalPose };

/// A named node of a scene, with a transform, children and components. Made by `Scene::create`, and good
/// until it is destroyed or the scene ends.
class Object : public Watchable {
public:
    Object(const Object&) = delete;

    std::string name;
    /// The physics layer, 0…31.
    int layer = 0;

    Scene& scene() const { return *scene_; }

    // Hierarchy

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    /// Makes this the last child of `parent`, or a root for none. Throws for a parent below this object.
    void setParent(Object* parent, Keep keep = Keep::WorldPose);
    void setSiblingIndex(int index);
    /// True for the object itself too.
    bool isWithin(const Object* ancestor) const;
    /// The object at a path of exact names joined by "/", active or not.
    Object* find(std::string_view path) const;
    /// The names from the root down, joined by "/".
    std::string path() const;

    /// Calls `visit(Object&)` for this object and all below it, depth first, parents before children.
    template <class Visit>
    void walk(Visit&& visit) {
        visit(*this);
        for (Object* child : children_) child->walk(visit);
    }

    // Activation

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Transform

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return localToWorld()[3]; }
    Quat rotation() const;
    /// The world scale along the object's own axes; exact unless a stretched ancestor skews it.
    Vec3 lossyScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    Pose pose() const { return {position(), rotation()}; }
    void setPose(const Pose& pose);

    Vec3 right() const { return rotation() * RIGHT; }
    Vec3 up() const { return rotation() * UP; }
    Vec3 forward() const { return rotation() * FORWARD; }

    const Mat4& localToWorld() const;
    Vec3 transformPoint(Vec3 local) const { return localToWorld() * Vec4{local, 1}; }
    Vec3 inverseTransformPoint(Vec3 world) const;
    /// Differs from its last reading whenever the world transform may have changed since.
    unsigned transformVersion() const;

    // Components

    template <std::derived_from<Component> T, class... Arguments>
    T* add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        if constexpr (std::is_copy_constructible_v<T>) {
            component->copy_ = [](const Component& source) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(source));
            };
        }
        T* added = component.get();
        adopt(std::move(component));
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component of this type, or none.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> all;
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        return all;
    }

    /// On this object or below it, active or not, in the order of `walk`.
    template <class T>
    T* getInChildren() const {
        if (T* found = get<T>()) return found;
        for (const Object* child : children_) {
            if (T* found = child->getInChildren<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getAllInChildren() {
        std::vector<T*> all;
        walk([&](Object& object) {
            for (T* found : object.getAll<T>()) all.push_back(found);
        });
        return all;
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* getInParents() const {
        if (T* found = get<T>()) return found;
        return parent_ ? parent_->getInParents<T>() : nullptr;
    }

private:
    friend class Scene;

    Object(Scene& scene, std::string name) : name(std::move(name)), scene_(&scene) {}

    void adopt(std::unique_ptr<Component> component);
    std::vector<Object*>& siblings() const;
    void refreshActivation();
    void invalidateWorld();

    Scene* scene_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool doomed_ = false;

    Vec3 localPosition_{};
    Quat localRotation_ = NO_ROTATION;
    Vec3 localScale_{1};

    // A stale object has only stale objects below it.
    mutable bool worldIsStale_ = true;
    mutable unsigned transformVersion_ = 0;
    mutable Mat4 localToWorld_{1};
    mutable Quat rotation_ = NO_ROTATION;
};

}  // namespace tambrel
