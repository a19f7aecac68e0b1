#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bindgen/binding_list.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "level/element.h"
#include "level/level.h"
#include "level/menus/game_ui.h"
#include "zelm/autoplayer.h"

namespace tambrel {

/// A level's script on a bare tree of its binding list, before its scene is made: each bound path grown as an
/// empty object, each animated one with a still timeline, and the parts of the controller that a script
/// reaches. A fixture binds the tree, places what its cases need and then calls `init`, and drives the script
/// frame by frame.
template <class Script>
class BareLevel : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    explicit BareLevel(int id) : id_(id) {}

    /// A fresh tree with its elements registered; `init` is the fixture's to call.
    void bindBareTree() {
        scene = std::make_unique<Scene>();
        animation = {};
        root = scene->create("Level" + std::to_string(id_));
        const std::string list = std::string(BINDING_LISTS) + "/LevelBase" + std::to_string(id_) + ".txt";
        for (const BindingEntry& entry : readBindingList(list)) {
            const Object* object = grow(entry.path);
            if (!entry.animated) continue;
            animation.names.push_back(object->name);
            animation.timelines.push_back({.splits = {1}, .frames = {Frame{}}, .duration = 1});
        }
        level = scene->create("Controller")->template add<Script>();
        level->levelGO = root;
        level->levelAnimation = animation;
        level->save = &save;
        level->sceneCamera = scene->create("Camera")->template add<Camera>();
        // What a flight into a view touches.
        level->shared = scene->create("Shared")->template add<LevelShared>();
        level->gameUI = scene->create("Interface")->template add<GameUI>();
        level->gameUI->NormalMode_Back = scene->create("Back")->template add<Button>();
        level->registerElements();
    }

    /// What the scene's start gives the items that `init` listed: their ids, icons and slots.
    void buildInventoryBar() {
        Object* bar = scene->create("Inventory");
        level->gameUI->Inventory = rectTransformOf(*bar);
        level->gameUI->Inventory_Slot = scene->create("Slot", bar)->template add<Image>();
        for (int id = 0; Element * item : level->inventoryItems) {
            item->itemId = id++;
            item->itemImg = scene->create(item->name(), bar)->template add<Image>();
            level->inventorySlots.push_back(
                scene->create("Slot" + std::to_string(item->itemId), bar)->template add<Image>());
        }
    }

    void TearDown() override {
        Level::levelScale = 1;
        Level::rotatorRotation = 0;
        Level::levelContainerPose = {};
    }

    Element* element(std::string_view name) const {
        for (Element* each : level->elements) {
            if (each->untaggedName() == name) return each;
        }
        ADD_FAILURE() << name << " is not bound";
        return nullptr;
    }

    AnimatedElement* part(std::string_view name) const { return element(name)->animated(); }

    /// `stem` followed by 1 to `count`, the numbers below 10 written with a leading 0 if `padded`.
    std::vector<Element*> numbered(const std::string& stem, int count, bool padded = false) const {
        std::vector<Element*> found;
        for (int number = 1; number <= count; ++number)
            found.push_back(element(stem + (padded && number < 10 ? "0" : "") + std::to_string(number)));
        return found;
    }

    /// How far apart a fixture lays out the points and pieces of a board: far beyond a script's tolerances.
    static constexpr float STEP = 0.05f;

    /// The i-th place from 0 of a row at that height, a step apart along x.
    static Vec3 inRow(int i, float height) { return {STEP * static_cast<float>(i), height, 0}; }

    /// The members laid out along a row at that height.
    static void row(const std::vector<Element*>& members, float height) {
        for (int i = 0; i < std::ssize(members); ++i) place(members[i], inRow(i, height));
    }

    static void place(Element* element, Vec3 position) { element->object()->setPosition(position); }
    void place(std::string_view name, Vec3 position) const { place(element(name), position); }

    /// A frame without a touch, with the tweens that it ends.
    void frame(float seconds = FRAME) {
        Time::advance(seconds);
        level->currentEvent = InteractionEvent::Update;
        level->processEvent();
        ZelmTween::autoplay(level->twPlayer, seconds);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }

    /// Frames for about that long.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) frame();
    }

    /// A frame in which the finger rests on the element.
    void hold(Element* element) {
        level->focused = element;
        frame();
        level->focused = nullptr;
    }

    /// The release frame of a touch that hardly moved.
    void tap(Element* element) {
        Time::advance(FRAME);
        level->focused = element;
        level->eventUp = true;
        level->totalDragOnUp = 0;
        level->currentEvent = InteractionEvent::Up;
        level->processEvent();
        ZelmTween::autoplay(level->twPlayer, FRAME);
        level->focused = nullptr;
        level->eventUp = false;
    }

    LevelProgressNew saved() const {
        LevelProgressNew snapshot;
        level->saveProgress(snapshot);
        return snapshot;
    }

    /// The last steps of a restore, after the element records were written back. A snapshot keeps no tween.
    void restore(const LevelProgressNew& snapshot) {
        ZelmTween::removeWithTag(level->twPlayer, 0);
        level->bringPuzzlesToRest();
        level->loadProgress(snapshot);
    }

    std::unique_ptr<Scene> scene;
    PlayerSave save;
    AnimationFile animation;
    Object* root = nullptr;
    Script* level = nullptr;

private:
    Object* grow(const std::string& path) {
        if (Object* known = root->find(path)) return known;
        const std::size_t slash = path.rfind('/');
        return scene->create(path.substr(slash + 1), slash == path.npos ? root : grow(path.substr(0, slash)));
    }

    int id_;
};

}  // namespace tambrel
