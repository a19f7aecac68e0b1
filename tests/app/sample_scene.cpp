/*
 * Registers a scene under a name, loads it and hands back the component that built it, which then
 * keeps pointers to the objects tests look at. The component is added first, because both building
 * steps reach the scene through it. Positions and colours here are tied to the spots in the header
 * and to the pixel checks in the tests, so they have to change together.
 */
#include "sample_scene.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/meshes.h"

namespace tambrel {
namespace {

void addSolid(Scene& scene, std::shared_ptr<Mesh> mesh, Vec3 position, Vec3 size, Color color) {
    Object* object = scene.create("solid");
    object->setPosition(position);
    object->setLocalScale(size);
    auto* renderer = object->add<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->sharedMaterials = {std::make_shared<Material>(Material{.color = color})};
}

/// Centred across its parent, `height` being a share of the parent's.
Object* addRect(Object* parent, float height, Vec2 offset, Vec2 size) {
    Object* object = parent->scene().create("rect", parent);
    auto* rect = object->add<RectTransform>();
    // Both anchors are the same point, so the size delta is the whole size and does not grow with
    // the parent. A height of 0 is the parent's bottom edge and 1 its top.
    rect->setAnchors({0.5f, height}, {0.5f, height});
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(offset);
    return object;
}

Label* addLabel(Object* object, std::string text, Color color) {
    auto* label = object->add<Label>();
    label->text = std::move(text);
    label->style.fontSize = 40;
    label->color = color;
    return label;
}

}  // namespace

SampleScene& SampleScene::load() {
    Scenes::define("Sample", [](Scene& scene) {
        auto* sample = scene.create("sample")->add<SampleScene>();
        sample->buildWorld();
        sample->buildCanvas();
    });
    Scenes::load("Sample");
    // Ends the frame by hand, so that the scene just asked for is the current one when the next
    // line searches it.
    Scenes::endFrame();
    return *Scenes::current()->firstLive<SampleScene>();
}

void SampleScene::buildWorld() {
    const Vec3 eye{0, 2, -3.65f};
    camera = scene().create("camera")->add<Camera>();
    camera->object()->setPose({eye, lookRotation(Vec3{0, 0.75f, 0} - eye)});
    camera->fieldOfView = 50;

    scene().create("environment")->add<Environment>();
    // This angle throws the tower's shadow towards positive x, over SHADED_SPOT at x 0.4, past the
    // tower's side at 0.175.
    scene().create("sun")->add<Light>()->object()->setRotation(euler(50, 75, 0));

    // The slab is 0.1 thick and centred at -0.05, which puts its top at height 0, where the ground
    // spots lie. The tower, 0.8 high and centred at 0.4, and the ball, 0.26 across and centred at
    // 0.13, both stand on it.
    addSolid(scene(), cubeMesh(), {0, -0.05f, 0}, {1.5f, 0.1f, 1.5f}, {0.9f, 0.76f, 0.52f, 1});
    addSolid(scene(), cubeMesh(), {0, 0.4f, 0}, {0.35f, 0.8f, 0.35f}, {0.8f, 0.35f, 0.25f, 1});
    addSolid(scene(), ballMesh(), {0.1f, 0.13f, -0.5f}, Vec3{0.26f}, {0.2f, 0.6f, 0.6f, 1});

    Object* sparks = scene().create("sparks");
    sparks->setPosition({0, 0.85f, 0});
    auto* particles = sparks->add<ParticleSystem>();
    // A test takes its picture after a single step, so the sparks can't wait to build up.
    particles->prewarm = true;
    particles->rate = 40;
    particles->speed = {0.4f, 0.7f};
    particles->size = {0.05f, 0.1f};
    particles->shape = ParticleShape::Star;
    particles->colors = {{1, 0.55f, 0.1f, 1}, {0.8f, 0.2f, 0.5f, 1}};
}

void SampleScene::buildCanvas() {
    Object* canvas = scene().create("canvas");
    canvas->add<RectTransform>();
    canvas->add<Canvas>();

    Object* card = addRect(canvas, 1, {0, -170}, {620, 280});
    card->add<Image>();
    float y = 96;
    for (const char* text :
         {"Find <b>ten</b> cats", "Найди десять кошек", "ابحث عن عشر قطط", "猫を十匹見つけよう"}) {
        // The offsets run 96, 32, -32, -96, even about the card's middle.
        labels.push_back(addLabel(addRect(card, 0.5f, {0, y}, {580, 64}), text, BLACK));
        y -= 64;
    }

    button = addRect(canvas, 0, {120, 130}, {300, 100});
    button->add<Image>()->color = {0.15f, 0.5f, 0.3f, 1};
    button->add<Button>()->onClick.addListener([this] { ++clicks; });
    // Left out of `labels`, since the tests look there for dark ink and this text is white.
    addLabel(addRect(button, 0.5f, {}, {300, 100}), "Play", WHITE);
}

}  // namespace tambrel
