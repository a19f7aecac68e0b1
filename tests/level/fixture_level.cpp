/*
 * Builds a small level from code and gives it rules to play by, so that tests can drive a whole
 * level. `build` makes the scene and remembers in `bound_` what `addMarker` and `addBox` create.
 * `registerElements` turns that list into elements, which `init` and `processEvent` then reach by
 * untagged name or through cached pointers. The order is therefore `build`, `registerElements`,
 * `init`, `processEvent`. Each hook of `Script` runs at the end of its stage, when the fixture's
 * own part is in place.
 */
#include "fixture_level.h"

#include "bare_interface.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/meshes.h"

namespace tambrel {
namespace {

// The areas stand 0.4 apart and are 0.3 wide, so a gap of 0.1 keeps neighbours from overlapping.
constexpr Vec3 AREA_SIZE{0.3f, 0.3f, 0.1f};
constexpr Vec3 CAT_SIZE{0.04f};
constexpr Vec3 PROP_SIZE{0.1f};
constexpr Vec3 VIEW_OFFSET{0, 0, -0.7f};

LevelOrder catalogue() {
    const auto entry = [](int id, int requiredCats = 0) {
        return LevelEntry{"Name" + std::to_string(id), id, FixtureLevel::SAVE_VERSION, requiredCats};
    };
    return {.menu = entry(LevelOrder::MENU_LEVEL_ID),
            .secret = entry(LevelOrder::SECRET_LEVEL_ID),
            .packs = {{"First", {entry(8), entry(10), entry(15), entry(21)}},
                      {"Second", {entry(5, 10), entry(13, 10), entry(18, 10), entry(20, 10)}}}};
}

Object* addHidden(Scene& scene, std::string name) {
    Object* object = scene.create(std::move(name));
    object->setActive(false);
    return object;
}

LevelShared* addShared(Scene& scene) {
    auto* shared = scene.create("Shared")->add<LevelShared>();
    shared->levelOrder = catalogue();
    shared->gameVersion = {1, 23, 4};
    shared->sceneCamera = scene.create("Camera")->add<Camera>();
    shared->sceneCamera->fieldOfView = 40;
    shared->sceneCamera->nearClip = 0.01f;
    shared->audioSource = shared->object()->add<AudioEmitter>();
    shared->clickEffect = shared->object()->add<AudioSource>();
    shared->poofEffect = addHidden(scene, "Poof");
    shared->postPickupEffect = addHidden(scene, "Sparkle");
    shared->potBreakEffect = addHidden(scene, "Dust");
    shared->confetti = addHidden(scene, "Confetti");
    shared->clickEffectNames = {"crate"};
    shared->clickEffects = {addHidden(scene, "Splinters")};
    shared->clickEffectSounds = {""};
    addBareInterface(scene, *shared);
    return shared;
}

// Takes the local pose as it is now. An object must stand at its resting place before it gets a
// timeline, as a later move does not reach the frames.
Frame restingFrame(const Object* object, float time) {
    return {object->localPosition(), object->localRotation(), object->localScale(), time};
}

}  // namespace

FixtureLevel* FixtureLevel::build(Scene& scene, int id, const Script& script) {
    auto* level = scene.create("Controller")->add<FixtureLevel>();
    // A copy, since `init` and `processEvent` call its hooks after `build` has returned.
    level->script_ = script;
    level->shared = addShared(scene);
    level->levelGO = scene.create("Level" + std::to_string(id));
    level->rotatorMain = scene.create("rotatorMain", level->levelGO);
    level->startCameraAngle = PI;
    for (const char* name : {"LevelExtraStaticNOGI", "PostHigh", "PostMedium"}) scene.create(name);
    level->addModel();
    if (script.build) script.build(*level);
    return level;
}

// Without a parent it needs `levelGO`, which `build` therefore creates before the model. Objects
// made directly with `scene().create`, such as a cat's "high" and "low", are not in `bound_` and
// so are not registered.
Object* FixtureLevel::addMarker(std::string name, Vec3 position, Object* parent) {
    Object* marker = bound_.emplace_back(scene().create(std::move(name), parent ? parent : levelGO));
    marker->setLocalPosition(position);
    return marker;
}

Object* FixtureLevel::addBox(std::string name, Vec3 position, Vec3 size, Object* parent) {
    Object* box = addMarker(std::move(name), position, parent);
    box->add<BoxCollider>()->size = size;

    auto mesh = std::make_shared<Mesh>(*cubeMesh());
    // The size goes into a private copy of the cube and not into the object's scale, so children
    // of the box keep their own size and offsets. The copied bounds still describe the unscaled
    // cube until they are updated.
    for (Vertex& vertex : mesh->vertices) vertex.position *= size;
    mesh->updateBounds();
    auto* renderer = box->add<MeshRenderer>();
    renderer->mesh = mesh;
    // A material of its own lets `addView` hide one box, or the door glow, without changing the
    // others.
    renderer->sharedMaterials = {std::make_shared<Material>()};
    return box;
}

void FixtureLevel::addTimeline(const Object* object, Timeline timeline) {
    levelAnimation.names.push_back(object->name);
    levelAnimation.timelines.push_back(std::move(timeline));
}

void FixtureLevel::addSlide(const Object* object, Vec3 offset) {
    Frame end = restingFrame(object, 1);
    end.position += offset;
    addTimeline(object, {{1}, {restingFrame(object, 0), end}, 1});
}

// Makes nine frames, 45 degrees apart: time 0.25 gives 90 degrees. A first and a last frame alone
// would show no turn, as 0 and 360 degrees are the same orientation. Steps of 0.125 are exact in
// binary, so the loop does reach 1.
void FixtureLevel::addTurn(const Object* object, Vec3 axis) {
    Timeline timeline{.splits = {1}, .duration = 1};
    for (float time = 0; time <= 1; time += 0.125f) {
        timeline.frames.push_back(restingFrame(object, time));
        timeline.frames.back().rotation *= angleAxis(360 * time, axis);
    }
    addTimeline(object, std::move(timeline));
}

// Seventeen frames follow one sine wave: the full offset at 0.25, rest at 0.5, the opposite side
// at 0.75 and rest again at 1, where the circle closes.
void FixtureLevel::addSway(const Object* object, Vec3 offset) {
    Timeline timeline{.splits = {1}, .duration = 1};
    for (float time = 0; time <= 1; time += 0.0625f) {
        timeline.frames.push_back(restingFrame(object, time));
        timeline.frames.back().position += offset * std::sin(2 * PI * time);
    }
    addTimeline(object, std::move(timeline));
}

void FixtureLevel::addView(const std::string& area, const std::string& camera, Vec3 position) {
    // Hides the material and leaves the collider, so the area is unseen but still has a shape to
    // touch.
    addBox(area + "#area", position, AREA_SIZE)->get<MeshRenderer>()->sharedMaterials[0]->hidden = true;
    addMarker(camera, position + VIEW_OFFSET);
}

void FixtureLevel::addCat(int number, Vec3 position) {
    Object* cat = addBox("alien_" + std::to_string(number) + "#collisionBox", position, CAT_SIZE);
    cat->add<CatId>()->id = 100 + number;
    auto* controller = cat->add<CatController>();
    controller->effectPlace = cat;
    controller->highPoly = {scene().create("high", cat)};
    controller->lowPoly = {scene().create("low", cat)};
}

void FixtureLevel::addModel() {
    addMarker("itemKey", {}, scene().create("inventorySlot.001", levelGO));

    addView("catsZoom", "camCats", {-0.4f, 1.15f, 0});
    addView("loneZoom", "camLone", {0, 1.15f, 0});
    addView("vaultZoom", "camVault", {0.4f, 1.15f, 0});
    // Two rows of four, with the row from integer division: i = 5 is column 1 of row 1, which puts
    // alien_6 at x = -0.43, y = 1.12.
    for (int i = 0; i < 8; ++i) addCat(i + 1, {-0.49f + 0.06f * (i % 4), 1.18f - 0.06f * (i / 4), 0});
    addCat(9, {0, 1.15f, 0});
    addCat(10, {0.46f, 1.15f, 0});
    addBox("keyPlace", {0.34f, 1.15f, 0}, Vec3{0.05f});

    Object* door = addBox("door", {0.4f, 1.05f, 0}, Vec3{0.04f});
    door->get<MeshRenderer>()->sharedMaterials[0]->emission = WHITE;
    Timeline opening{{1, 2}, {restingFrame(door, 0), restingFrame(door, 1), restingFrame(door, 2)}, 2};
    opening.frames[1].position.x += 0.1f;
    // Both offsets count from rest. The second split has to repeat the 0.1 to the right, or the
    // door would slide back while it rises.
    opening.frames[2].position += Vec3{0.1f, 0.02f, 0};
    addTimeline(door, std::move(opening));

    for (int i = 1; i <= 3; ++i) {
        addBox("post_" + std::to_string(i), {-0.65f + 0.15f * i, 0.8f, 0}, PROP_SIZE)->add<PostId>()->id =
            200 + i;
    }
    addBox("keyPickup#collisionBox", {0, 0.8f, 0}, PROP_SIZE);
    addSlide(addMarker("shard", {}, addBox("pot_1", {0.4f, 0.8f, 0}, PROP_SIZE)), {0, -0.1f, 0});

    addSlide(addBox("slider", {-0.45f, 0.5f, 0}, PROP_SIZE), {0.2f, 0, 0});
    addBox("crate", {0, 0.5f, 0}, PROP_SIZE);
    addTurn(addBox("dial", {0.4f, 0.5f, 0}, {0.2f, 0.2f, 0.02f}), FORWARD);
}

Element* FixtureLevel::element(std::string_view name) const {
    const auto found = std::ranges::find(elements, name, &Element::untaggedName);
    if (found == elements.end()) throw std::invalid_argument("The fixture has no " + std::string(name));
    return *found;
}

// Throws `std::bad_cast` when the element is not an animated one. The lifecycle tests use this
// with "crate", which has no timeline.
AnimatedElement* FixtureLevel::part(std::string_view name) const {
    return &dynamic_cast<AnimatedElement&>(*element(name));
}

void FixtureLevel::registerElements() {
    // Cuts the root's name and the slash: "Level15/inventorySlot.001/itemKey" loses 8 characters.
    // This holds while `levelGO` is a root and the bound objects are below it.
    for (const Object* object : bound_) registerElement(object->path().substr(levelGO->name.size() + 1));
    slider_ = part("slider");
    dial_ = part("dial");
    key_ = element("itemKey");
    keyPlace_ = element("keyPlace");
}

void FixtureLevel::init() {
    initItems({element("keyPickup")}, {key_});
    registerZoomArea(element("catsZoom"), element("camCats"));
    registerZoomArea(element("loneZoom"), element("camLone"));
    registerZoomArea(element("vaultZoom"), element("camVault"));

    // The order matters to the hint tests: they expect a hint for "camCats" first and for
    // "camLone" once that is finished.
    for (const char* quest : {"camCats", "camLone", "keyPickup", "camVault"}) registerQuest(quest);
    registerQuest("openVault", {element("camVault")});
    for (const Element* cat : cats) registerQuest(std::string(cat->untaggedName()));

    registerHotspots(dial_, 4, true);
    // Comes before the script's hook, which can thus still change it.
    element("alien_10")->usable = false;
    if (script_.init) script_.init(*this);
}

void FixtureLevel::processEvent() {
    dragLinear(slider_);
    rotateAbove(dial_);
    if (checkPlaceItem(key_, keyPlace_)) {
        play(part("door"));
        animateEmission(part("door"));
        keyPlace_->usable = false;
        element("alien_10")->usable = true;
        finishQuest("openVault");
    }
    if (script_.processEvent) script_.processEvent(*this);
}

void FixtureLevel::setupKidsMode() {
    part("door")->current = 1;
}

void FixtureLevel::saveProgress(LevelProgressNew& snapshot) {
    snapshot.selectedNumbers = notes;
}

void FixtureLevel::loadProgress(const LevelProgressNew& snapshot) {
    // Replaces the whole list, so notes made since the snapshot are gone.
    notes = snapshot.selectedNumbers;
}

}  // namespace tambrel
