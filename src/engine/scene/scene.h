#pragma once

#include <list>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace tambrel {

/// A forest of objects, which it owns, and the caller of their behaviours.
class Scene {
public:
    explicit Scene(std::string name = {}) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    const std::vector<Object*>& roots() const { return roots_; }

    /// An empty object at its parent's origin.
    Object* create(std::string name, Object* parent = nullptr);
    /// A deep copy under `parent` with the same local transform. References into the source now lead into
    /// the copy; references out of it stay.
    Object* instantiate(const Object* source, Object* parent = nullptr);
    /// Removes the object and all below it at the end of the frame.
    void destroy(Object* object);

    /// The first active object of this name, depth first.
    Object* find(std::string_view name) const;

    /// Every component of a type, live or not, in the order in which they were made. The list is kept, so
    /// asking is cheap; adding or destroying components changes it at the next call.
    template <class T>
    const std::vector<T*>& all() {
        Index& index = indexes_[typeid(T)];
        if (!index.list) index.list = std::make_shared<std::vector<T*>>();
        auto& list = *static_cast<std::vector<T*>*>(index.list.get());
        if (index.seen == 0) list.clear();
        for (; index.seen < components_.size(); ++index.seen) {
            if (auto* found = dynamic_cast<T*>(components_[index.seen])) list.push_back(found);
        }
        return list;
    }

    /// The first live component of a type, or none.
    template <class T>
    T* firstLive() {
        for (T* component : all<T>()) {
            if (component->isLive()) return component;
        }
        return nullptr;
    }

    // For the main loop

    /// Wakes every behaviour. Until then the scene is only being built.
    void begin();
    /// One frame: starts, updates, routines, late updates, and last the removal of what was destroyed.
    void update();
    void gui();
    void applicationPause(bool paused);
    void applicationFocus(bool focused);
    void applicationQuit();

private:
    friend class Behaviour;
    friend class Object;

    struct Index {
        std::shared_ptr<void> list;
        std::size_t seen = 0;
    };

    struct RunningRoutine {
        Handle<Behaviour> owner;
        Routine routine;
        int startFrame;
    };

    void enlist(Component& component);
    void wakeAll();
    void startDue();
    void run(Behaviour& owner, Routine routine);
    void advanceRoutines();
    void removeDoomed();
    void retire(Behaviour& behaviour);
    template <class Call>
    void callStarted(const char* entryPoint, Call call);
    template <class Call>
    void callAwake(const char* entryPoint, Call call);

    std::string name_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::vector<Component*> components_;
    std::vector<Behaviour*> behaviours_;
    std::unordered_map<std::type_index, Index> indexes_;
    std::list<RunningRoutine> routines_;
    std::vector<Object*> toDestroy_;
    bool running_ = false;
};

}  // namespace tambrel
