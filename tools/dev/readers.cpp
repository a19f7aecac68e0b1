/*
 * Answers a play-through's questions about the running game by turning live engine objects into
 * `Value`s. The table at the end unpacks the arguments of each question, and those about a level
 * ask the session for it anew at every call, so they throw while no level is running. The game's
 * general state, achievements, texts and controls can be had without one. Elements go out by their
 * untagged names, with null for none, and come back in through `elementNamed`, while parts of the
 * interface are found by `controlNamed`.
 */
#include "dev/readers.h"

#include "bindgen/binding.h"
#include "dev/aim.h"
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/hints/recording.h"
#include "level/menus/game_ui.h"
#include "services/local_profile.h"
#include "services/localization.h"
#include "services/settings.h"
#include "state/serialized.h"

namespace tambrel::dev {
namespace {

Value valueOf(Vec3 v) {
    return {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

Value valueOf(Vec2 v) {
    return {{"x", v.x}, {"y", v.y}};
}

// Null stands for no element, such as the parent of an element whose parent object is not one, so
// a script can tell it from a name.
Value nameOf(const Element* element) {
    return element ? Value(element->untaggedName()) : Value();
}

Value namesOf(const std::vector<Element*>& elements) {
    Value names = Value::array();
    for (const Element* element : elements) names.push_back(nameOf(element));
    return names;
}

// Compares addresses, not names, so a namesake of a collected element does not count as collected.
bool has(const std::vector<Element*>& elements, const Element* element) {
    return std::ranges::count(elements, element) > 0;
}

// Being active is not enough: a control can also be hidden by a scale of zero or by a canvas group
// on itself or on an ancestor. Only an alpha of exactly 0 hides, so a group that is still fading
// at 0.01 counts as shown.
bool isShown(const Object* object) {
    if (!object->activeInHierarchy() || object->lossyScale().x == 0) return false;
    for (; object; object = object->parent()) {
        if (const auto* group = object->get<CanvasGroup>(); group && group->alpha == 0) return false;
    }
    return true;
}

// Joins the live labels at or below the object, one to a line: "Play" and "2" give "Play", a line
// break and "2".
std::string textIn(Object& object) {
    std::string text;
    for (const Label* label : object.getAllInChildren<Label>()) {
        if (label->isLive()) text += (text.empty() ? "" : "\n") + label->text;
    }
    return text;
}

// The element's object must have a parent. An element is "focused" also when the focus lies on
// another element whose area it is. "screen" is its position as the level projects it at this
// moment, so it goes stale as soon as the camera moves.
Value stateOf(const Level& level, Element& element) {
    const Object& object = *element.object();
    Value state{
        {"name", nameOf(&element)},
        {"usable", element.usable},
        {"visible", element.visible},
        {"focused", level.focused && (level.focused == &element || level.focused->area == &element)},
        {"collected", has(level.collectedCats, &element) || has(level.collectedCollectables, &element)},
        {"parent", nameOf(object.parent()->get<Element>())},
        {"position", valueOf(object.position())},
        {"angles", valueOf(eulerDegrees(object.localRotation()))},
        {"screen", valueOf(level.screenPointOf(object.position()))}};
    // Other elements lack these keys altogether, so a script has to expect them to be absent
    // rather than null.
    if (const AnimatedElement* animated = element.animated()) {
        state["current"] = animated->current;
        state["playing"] = animated->playing;
        state["circular"] = animated->circular;
        state["detents"] = animated->hotspots;
        state["detent"] = Level::getHotspot(animated);
    }
    return state;
}

// Without a running level the answer ends after the general fields, and "levelId" and all that
// follows it are absent. It must not throw then, since it is also asked during the boot and
// between scenes.
Value stateOf(const Session& session) {
    Value state{{"time", Time::now()},
                {"frameTime", session.frameTime()},
                {"screen", valueOf(Vec2{Screen::size()})},
                {"scene", Scenes::current()->name()},
                {"quitting", Application::isQuitting()}};
    const Level* level = session.findLevel();
    if (!level) return state;

    // The restriction may be unset. The orbit counts as locked only if there is one that has
    // either snapped already or allows no direction at all.
    const auto& move = level->cameraRestrictions.move;
    state.update(
        {{"levelId", level->levelId},
         {"acceptsInput", level->acceptsInput()},
         {"cameraAtRest", session.isCameraAtRest()},
         {"camera", nameOf(level->currentZoomCamera)},
         {"area", nameOf(level->currentZoomElement)},
         {"yaw", yawOfOrbit(level->normalCameraAngleTarget)},
         {"height", level->normalCameraHeightTarget},
         {"orbitLocked", move && (move->snapped || move->direction == DirectionRestriction::Nowhere)},
         {"onlyArea", nameOf(level->cameraRestrictions.zoomArea)},
         {"tutorial", level->showTutorial},
         {"menuOpen", level->isAnyMenuOpen()},
         {"dialogOpen", isShown(level->gameUI->NextLevelDialogue->object())},
         {"replaying", level->isReplayInProgress()},
         {"pictureIsLive", level->sceneCamera->isLive() &&
                               level->shared->rawImage->texture == level->sceneCamera->targetTexture},
         {"rimPoint", valueOf(level->rotateFacingPointerPosLastFrame)},
         {"selectedItem", nameOf(level->selectedItem)},
         {"itemPlaces", namesOf(level->activeItemSlots)},
         {"cats", level->collectedCats.size()},
         {"postcards", level->collectedCollectables.size()},
         {"itemsTaken", level->takenItems.size()}});
    // Given only while a restriction still leaves one way to turn. "snapWay" is 1 for a turn to
    // the left and -1 for whatever else remains.
    if (move && !state["orbitLocked"]) {
        state["snapYaw"] = yawOfOrbit(move->snapCameraAngle);
        state["snapWay"] = move->direction == DirectionRestriction::OnlyLeft ? 1 : -1;
    }
    return state;
}

// `zoomCameras` and `zoomAreas` run in parallel: the area at an index belongs to the camera at the
// same index. An area may be null, and its view is then listed with a null name and neither
// collider nor renderer.
Value viewsOf(const Level& level) {
    Value views = Value::array();
    for (std::size_t i = 0; i < level.zoomCameras.size(); ++i) {
        const Element* area = level.zoomAreas[i];
        const Object& camera = *level.zoomCameras[i]->object();
        // Where the orbit sees the area as its camera does, unless that looks straight down.
        const Vec3 side = projectOnPlane(camera.position() - 3.0f * camera.forward(), UP);
        // The point three units behind the camera, with its height removed, gives the direction to
        // look from. A camera at (1, 2, 0) that looks along (-1, 0, 0) gives (4, 2, 0), flattened
        // to (4, 0, 0), and `atan2(4, 0)` is a quarter turn, which `yawOfOrbit` converts to the
        // script's yaw.
        views.push_back({{"area", nameOf(area)},
                         {"camera", nameOf(level.zoomCameras[i])},
                         {"yaw", yawOfOrbit(std::atan2(side.x, side.z))},
                         {"hasCollider", area && area->object()->get<Collider>()},
                         {"hasRenderer", area && std::ranges::count(level.pixelPerfectRenderers,
                                                                    area->object()->get<Renderer>()) > 0}});
    }
    return views;
}

// A name by which `elementNamed` finds the element: its own, or with its parent's where another shares it.
std::string nameToFind(const Level& level, const Element& element) {
    const auto isNamesake = [&](const Element* other) {
        return other->untaggedName() == element.untaggedName();
    };
    // The element counts itself among its namesakes, so a count of 1 means that nobody shares its
    // name. Two elements "dial" below "left" and "right" become "left/dial" and "right/dial".
    std::string name{element.untaggedName()};
    if (std::ranges::count_if(level.elements, isNamesake) == 1) return name;
    return std::string(untaggedName(*element.object()->parent())) + "/" + name;
}

// The path from below the level's root, as a binding list gives it.
std::string pathBelow(const Object& root, const Object& object) {
    // Climbs until the parent is the root, whose own name is left out: for root/box/lid/key the
    // result is "box/lid/key". An object that is not below `root` would get its path from the top
    // of the scene.
    const Object* parent = object.parent();
    return parent && parent != &root ? pathBelow(root, *parent) + "/" + object.name : object.name;
}

// The arrays of the level's script, such as "dials_List", by the names of their members: the binding's own
// rule applied to the elements' paths, in the order in which the level registers them, which is the
// binding's.
Value arraysOf(const Level& level) {
    Value arrays = Value::object();
    if (level.elements.empty()) return arrays;
    // Entry and element share their index, and the members that `deriveBinding` returns are used
    // below as indices into `level.elements`. Skipping or sorting entries here would put wrong
    // names into the arrays.
    std::vector<BindingEntry> entries;
    for (const Element* element : level.elements)
        entries.push_back({pathBelow(*level.levelGO, *element->object())});
    for (const Binding::Array& array : deriveBinding(entries, "the level's elements").arrays) {
        // The reference is to the array stored in `arrays`, so the names pushed below land in the
        // result.
        Value& members = arrays[array.name] = Value::array();
        for (const std::size_t member : array.members)
            members.push_back(nameToFind(level, *level.elements[member]));
    }
    return arrays;
}

// What never changes during a visit.
Value contentsOf(const Level& level) {
    // The drag speed is converted from radians to degrees, the unit of every yaw that scripts see.
    // "risePerHeight" has its sign turned, so a positive value there means a negative drag speed
    // in the level.
    Value contents{{"elements", namesOf(level.elements)},
                   {"cats", namesOf(level.cats)},
                   {"postcards", namesOf(level.collectables)},
                   {"worldItems", namesOf(level.worldItems)},
                   {"inventoryItems", namesOf(level.inventoryItems)},
                   {"arrays", arraysOf(level)},
                   {"views", viewsOf(level)},
                   {"quests", Value::array()},
                   {"orbit",
                    {{"yawPerWidth", level.cameraAngleDragSpeed * RAD_TO_DEG},
                     {"risePerHeight", -level.cameraHeightDragSpeed},
                     {"lowest", level.cameraMinHeight},
                     {"highest", level.cameraHeightClamp}}}};
    // Names only, because whether a quest is finished changes during the visit; "finished" and
    // "fingerprint" answer that.
    for (const LevelQuest& quest : level.quests) contents["quests"].push_back(quest.name);
    return contents;
}

// All that a player's progress consists of, by what it is about: a line, and the place of what has no
// timeline.
Value fingerprintOf(const Level& level) {
    // Each line is plain text under a key that says what it is about, so two fingerprints can be
    // compared key by key.
    Value lines{{"the inventory", namesOf(level.inventory).dump()},
                {"the view", nameOf(level.currentZoomCamera).dump()},
                {"the model", level.levelGO->activeSelf() ? "shown" : "hidden"}};
    for (const LevelQuest& quest : level.quests)
        lines["quest " + quest.name] = quest.finished ? "done" : "open";
    Value places = Value::object();
    // Keyed by the full path, because namesakes would overwrite each other's lines if the plain
    // name were used.
    for (Element* element : level.elements) {
        const std::string path = element->object()->path();
        Value state{{"usable", element->usable}, {"visible", element->visible}};
        if (const AnimatedElement* animated = element->animated()) {
            // The frame of a playing element depends on the moment of asking, so the word
            // "playing" takes its place. One that rests at 12 gives 12.
            state["current"] = animated->playing ? Value("playing") : Value(animated->current);
        } else {
            // Kept as numbers, apart from the lines, and relative to the parent, so that moving
            // the parent does not change the places of its children.
            places[path] = valueOf(element->object()->localPosition());
        }
        lines[path] = state.dump();
    }
    return {{"lines", lines}, {"places", places}};
}

// The line that made the element, or else the name of its scene.
std::string sourceOf(const Element& element) {
    // Reads and parses the scene file again at each call. A file that cannot be read and an object
    // without a known source both end in the scene's name, so the result is never an error.
    const std::string& scene = element.object()->scene().name();
    const std::optional<Bytes> file = Files::read(Scenes::fileOf(scene));
    const std::string source = file ? SceneFile(*file).sourceOf(element.object()->name) : "";
    return source.empty() ? scene : source;
}

// The two answers are independent: an element is reported even where a graphic covers it.
// `ownerOf` turns what was hit into the element that answers for it, and either answer may be
// null.
Value touchedAt(const Level& level, Vec2 point) {
    const Graphic* graphic = EventSystem::graphicAt(level.scene(), point);
    return {{"interface", graphic ? Value(graphic->object()->name) : Value()},
            {"element", nameOf(level.ownerOf(level.pickAt(point).element))}};
}

// Null both when the quest has no recording and when its bytes cannot be read as one.
Value hintLength(const Level& level, const std::string& quest) {
    const std::optional<Bytes> bytes = Resources::loadBytes(getWalkthroughResourcePath(level.levelId, quest));
    const std::optional<Recording> recording = bytes ? SerializedRecording::read(*bytes) : std::nullopt;
    return recording ? Value(recording->duration) : Value();
}

// Goes from the achievement's name to its identifier in the settings, and then looks for that in
// the profile. An unknown name throws, since a misspelt one would otherwise pass for an
// achievement not yet earned.
bool hasEarned(const std::string& achievement) {
    const auto& identifiers = Settings::current().achievements;
    const auto found = identifiers.find(achievement);
    if (found == identifiers.end()) throw std::runtime_error("there is no " + achievement);
    return std::ranges::count(LocalProfile::achievements(), found->second) > 0;
}

// The local profile's file as it stands, each line by the achievement's name without its prefix where the
// identifier is one of the game's.
Value storedAchievements() {
    constexpr std::string_view PREFIX = "ACHIEVEMENT_";
    Value names = Value::array();
    for (const std::string& identifier : LocalProfile::achievements()) {
        // Starts as the raw identifier, which therefore stays in the list if no known constant
        // matches it. A constant "ACHIEVEMENT_FIRST" would be listed as "FIRST".
        std::string name = identifier;
        for (const auto& [constant, known] : Settings::current().achievements) {
            if (known == identifier && constant.starts_with(PREFIX)) name = constant.substr(PREFIX.size());
        }
        names.push_back(name);
    }
    return names;
}

}  // namespace

Object& controlNamed(std::string name, const std::string& text) {
    // Both the name and the paths have their slashes replaced, so "menu/play" and "menu_play" find
    // the same control.
    std::ranges::replace(name, '/', '_');
    Object* hidden = nullptr;
    for (const RectTransform* rect : Scenes::current()->all<RectTransform>()) {
        Object* object = rect->object();
        // Passes over most objects before their path is built. The object's own name must be
        // matched whole, so "Button" does not find an object called "Play_Button".
        if (!name.ends_with(object->name)) continue;
        // The leading "_" lets a full path from the top match and keeps matches at the start of a
        // name. "menu_play" fits "_Canvas_menu_play" but not "_Canvas_submenu_play". An empty
        // `text` is found in any label text, even in none.
        std::string path = "_" + object->path();
        std::ranges::replace(path, '/', '_');
        if (!path.ends_with("_" + name) || textIn(*object).find(text) == std::string::npos) continue;

        if (isShown(object)) return *object;
        // Only the first hidden match is kept, and the search goes on because a shown one may
        // follow. Returning it at the end lets "control" report "shown" as false instead of
        // failing.
        if (!hidden) hidden = object;
    }
    if (hidden) return *hidden;
    throw std::runtime_error("the interface has no '" + name + "'" +
                             (text.empty() ? "" : " that says '" + text + "'"));
}

// The entries hold `session` by reference, so it must outlive the module. `element` is local to
// this function and is therefore captured by copy.
NativeModule readers(Session& session) {
    const auto element = [&](const Value& name) -> Element& {
        return elementNamed(session.level(), name.get<std::string>());
    };
    return {
        {"game", [&](Value&) { return stateOf(session); }},
        {"contents", [&](Value&) { return contentsOf(session.level()); }},
        {"fingerprint", [&](Value&) { return fingerprintOf(session.level()); }},
        {"element", [&, element](Value& in) { return stateOf(session.level(), element(in[0])); }},
        {"home", [&, element](Value& in) { return valueOf(session.homeOf(element(in[0]))); }},
        {"sourceOf", [element](Value& in) { return sourceOf(element(in[0])); }},
        {"sees", [&, element](Value& in) { return isSeen(session.level(), element(in[0])); }},
        {"hintLength", [&](Value& in) { return hintLength(session.level(), in[0]); }},
        {"inventory", [&](Value&) { return namesOf(session.level().inventory); }},
        {"screenPoint",
         [&](Value& in) {
             return valueOf(session.level().screenPointOf(
                 Vec3(in[0].get<float>(), in[1].get<float>(), in[2].get<float>())));
         }},
        {"touchedAt",
         [&](Value& in) { return touchedAt(session.level(), Vec2(in[0].get<float>(), in[1].get<float>())); }},
        {"earned", [](Value& in) { return hasEarned(in[0]); }},
        {"achievements", [](Value&) { return storedAchievements(); }},
        {"entry", [](Value& in) { return Localization::getEntry(in[0].get<std::string>()); }},
        {"finished",
         [&](Value& in) {
             // Null means that there is no such quest, which differs from false for one that is
             // still open.
             const LevelQuest* quest = session.level().findQuest(in[0].get<std::string>());
             return quest ? Value(quest->finished) : Value();
         }},
        {"nextQuest",
         [&](Value&) {
             const LevelQuest* quest = session.level().findNextQuest();
             return quest ? Value(quest->name) : Value();
         }},
        {"control",
         [](Value& in) {
             // The second argument may be null for a control with any text. The screen point comes
             // straight from the control's position, without the projection that an element's
             // position goes through.
             Object& control = controlNamed(in[0], in[1].is_null() ? "" : in[1]);
             return Value{{"shown", isShown(&control)},
                          {"text", textIn(control)},
                          {"screen", valueOf(Vec2{control.position()})}};
         }},
    };
}

}  // namespace tambrel::dev
