/*
 * Runs the life of a scene's objects and behaviours. Objects belong to objects_, while the tree,
 * the component list and the behaviour list hold plain pointers into them, so objects are freed
 * last. A behaviour moves through the stages Made, Awake, Started and Destroyed; enlist() enters
 * it, wakeAll() and startDue() move it on, and retire() ends it. Nothing wakes until begin().
 * Destroying only queues an object, and removeDoomed() frees it as the last step of update(), so
 * pointers stay good for the rest of the frame.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace tambrel {
namespace {

// An exception from one behaviour is logged with the entry point and the object's path, and the
// caller's loop goes on to the next. Only exceptions derived from std::exception stop here.
template <class Call>
void guarded(const Behaviour& behaviour, const char* entryPoint, Call call) {
    try {
        call();
    } catch (const std::exception& failure) {
        Log::exception(failure.what(), std::string("in ") + entryPoint + " of " + behaviour.object()->path());
    }
}

Object* findActive(const std::vector<Object*>& objects, std::string_view name) {
    for (Object* object : objects) {
        // An inactive object hides everything below it, even children that are active themselves.
        if (!object->activeSelf()) continue;
        if (object->name == name) return object;
        // A whole subtree is searched before the next sibling. With roots A and B, where A has a
        // child also called B, the child is found.
        if (Object* found = findActive(object->children(), name)) return found;
    }
    return nullptr;
}

// Points references at the copies of their targets.
class Redirector : public Fields {
public:
    std::unordered_map<const Object*, Object*> objects;
    std::unordered_map<const Component*, Component*> components;

private:
    // Entering every field and keeping every list at its size lets the walk reach all references
    // without changing anything else. A reference that is null or leads out of the source is not
    // in the maps and stays as it is.
    bool enterField(std::string_view, bool) override { return true; }
    std::size_t listSize(std::size_t size, bool) override { return size; }
    void enterItem(std::size_t) override {}
    void leave() override {}

    void visit(Object*& reference) override {
        if (const auto copy = objects.find(reference); copy != objects.end()) reference = copy->second;
    }

    void visitComponent(Component*& reference, ComponentTest) override {
        if (const auto copy = components.find(reference); copy != components.end()) reference = copy->second;
    }
};

}  // namespace

void Behaviour::startRoutine(Routine routine) {
    scene().run(*this, std::move(routine));
}

Scene::~Scene() {
    // The size is read anew each round, so a behaviour that an onDestroy adds is retired too.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) retire(*behaviours_[i]);
    // Routines go while the objects they may refer to still exist.
    routines_.clear();
}

Object* Scene::create(std::string name, Object* parent) {
    Object* object = objects_.emplace_back(new Object(*this, std::move(name))).get();
    object->parent_ = parent;
    object->siblings().push_back(object);
    object->refreshActivation();
    return object;
}

Object* Scene::instantiate(const Object* source, Object* parent) {
    Redirector copies;
    // The copy grows as a root of its own and moves under its parent only when complete. Asked to
    // copy an object into itself, the walk therefore never meets its own copy among the children
    // it is going through.
    const auto copyTree = [&](const auto& self, const Object& original, Object* under) -> Object* {
        Object* copy = copies.objects[&original] = create(original.name, under);
        copy->layer = original.layer;
        copy->localPosition_ = original.localPosition_;
        copy->localRotation_ = original.localRotation_;
        copy->localScale_ = original.localScale_;
        copy->setActive(original.activeSelf_);
        for (const auto& component : original.components_) {
            // A component without a copy function is left out of the copy.
            if (!component->copy_) continue;
            auto twin = component->copy_(*component);
            copies.components[component.get()] = twin.get();
            copy->adopt(std::move(twin));
        }
        for (const Object* child : original.children_) self(self, *child, copy);
        return copy;
    };

    // No copy may wake before its references are right.
    const bool wasRunning = std::exchange(running_, false);
    Object* root = copyTree(copyTree, *source, nullptr);
    root->setParent(parent, Keep::LocalPose);
    // This needs the finished maps, since a component may refer to an object that was copied after
    // it.
    for (const auto& [original, copy] : copies.components) copy->describe(copies);
    // The old value is restored rather than set to true, so copies made while a scene is still
    // being built sleep on until begin().
    running_ = wasRunning;
    if (running_) wakeAll();
    return root;
}

void Scene::destroy(Object* object) {
    // The same object may be queued twice; removeDoomed() copes with that.
    if (object) toDestroy_.push_back(object);
}

Object* Scene::find(std::string_view name) const {
    return findActive(roots_, name);
}

void Scene::begin() {
    running_ = true;
    wakeAll();
}

// Entry points may add behaviours, so these loops count instead of iterating.
template <class Call>
void Scene::callStarted(const char* entryPoint, Call call) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour& behaviour = *behaviours_[i];
        if (behaviour.stage_ != Behaviour::Stage::Started || !behaviour.isLive()) continue;
        guarded(behaviour, entryPoint, [&] { call(behaviour); });
    }
}

template <class Call>
void Scene::callAwake(const char* entryPoint, Call call) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour& behaviour = *behaviours_[i];
        // Unlike callStarted(), this also reaches behaviours that are awake but have yet to start.
        if (behaviour.stage_ == Behaviour::Stage::Made || !behaviour.isLive()) continue;
        guarded(behaviour, entryPoint, [&] { call(behaviour); });
    }
}

void Scene::update() {
    startDue();
    callStarted("update", [](Behaviour& behaviour) { behaviour.update(); });
    advanceRoutines();
    // Behaviours that became due during the updates or routines start here. They get a lateUpdate
    // in this frame and their first update in the next.
    startDue();
    callStarted("lateUpdate", [](Behaviour& behaviour) { behaviour.lateUpdate(); });
    removeDoomed();
}

void Scene::gui() {
    callStarted("onGui", [](Behaviour& behaviour) { behaviour.onGui(); });
}

void Scene::applicationPause(bool paused) {
    callAwake("onApplicationPause", [&](Behaviour& behaviour) { behaviour.onApplicationPause(paused); });
}

void Scene::applicationFocus(bool focused) {
    callAwake("onApplicationFocus", [&](Behaviour& behaviour) { behaviour.onApplicationFocus(focused); });
}

void Scene::applicationQuit() {
    callAwake("onApplicationQuit", [](Behaviour& behaviour) { behaviour.onApplicationQuit(); });
}

void Scene::enlist(Component& component) {
    components_.push_back(&component);
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour) return;
    behaviour->stage_ = Behaviour::Stage::Made;
    behaviours_.push_back(behaviour);
    // In a running scene a new behaviour is awake before enlist() returns.
    if (running_) wakeAll();
}

void Scene::wakeAll() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour& behaviour = *behaviours_[i];
        if (behaviour.stage_ != Behaviour::Stage::Made) continue;
        // The stage changes before the call because awake() may add behaviours, which enters this
        // function again. The inner call then skips this one and wakes all that are still Made,
        // and the outer loop passes over those.
        behaviour.stage_ = Behaviour::Stage::Awake;
        guarded(behaviour, "awake", [&] { behaviour.awake(); });
    }
}

void Scene::startDue() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour& behaviour = *behaviours_[i];
        // A behaviour that is not live keeps its stage and starts in the first pass that finds it
        // live.
        if (behaviour.stage_ != Behaviour::Stage::Awake || !behaviour.isLive()) continue;
        behaviour.stage_ = Behaviour::Stage::Started;
        guarded(behaviour, "start", [&] { behaviour.start(); });
    }
}

void Scene::run(Behaviour& owner, Routine routine) {
    // The routine runs up to its first pause at once, with no time passed.
    guarded(owner, "a routine", [&] { routine.advance(0); });
    routines_.push_back({&owner, std::move(routine), Time::frameCount()});
}

void Scene::advanceRoutines() {
    // A routine that ends or loses its owner is dropped at the next frame's call, not inside the
    // loop below.
    routines_.remove_if([](const RunningRoutine& each) { return !each.owner || each.routine.isDone(); });
    for (RunningRoutine& each : routines_) {
        // A routine begun in this frame has had its first step in run(). One begun by another
        // routine lands at the end of this list, which a std::list allows during the loop, and is
        // skipped here as well.
        if (each.startFrame == Time::frameCount()) continue;
        guarded(*each.owner, "a routine", [&] { each.routine.advance(Time::deltaTime()); });
    }
}

void Scene::removeDoomed() {
    if (toDestroy_.empty()) return;
    const auto isDoomed = [](const Component* component) { return component->object()->doomed_; };

    // A farewell may destroy more.
    while (!toDestroy_.empty()) {
        // The queue is emptied before its roots are handled, so that what an onDestroy adds goes
        // into a fresh queue for the next round. For an object met twice, retire() does nothing
        // and the erase finds nothing.
        for (Object* root : std::exchange(toDestroy_, {})) {
            for (Behaviour* behaviour : root->getAllInChildren<Behaviour>()) retire(*behaviour);
            root->walk([](Object& object) { object.doomed_ = true; });
            std::erase(root->siblings(), root);
        }
    }

    std::erase_if(behaviours_, isDoomed);
    std::erase_if(components_, isDoomed);
    // A count of zero makes all() clear its list and fill it again, which drops the pointers to
    // removed components.
    for (auto& [type, index] : indexes_) index.seen = 0;
    // This comes last because isDoomed reads each component's object, which is freed here.
    std::erase_if(objects_, [](const auto& object) { return object->doomed_; });
}

void Scene::retire(Behaviour& behaviour) {
    const auto stage = std::exchange(behaviour.stage_, Behaviour::Stage::Destroyed);
    // A behaviour that never woke gets no onDestroy, and none gets it twice, as the stage is
    // changed before the call.
    if (stage == Behaviour::Stage::Made || stage == Behaviour::Stage::Destroyed) return;
    guarded(behaviour, "onDestroy", [&] { behaviour.onDestroy(); });
}

}  // namespace tambrel
