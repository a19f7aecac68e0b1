/*
 * Draws small scenes through the engine's camera, painter and id pass and checks the pixels read
 * back. The fixture owns the scene, a log and a camera aimed so that world positions turn into
 * easy pixel positions; a test typically places cards, picks a quality level, renders with
 * picture() or seenAt() and compares colours, triangle counts or whole pictures. Whole pictures
 * are compared by drawing one scene in two ways, often with a further check that something was
 * drawn at all. Graphics state and the draw hook are global, so the fixture resets graphics around
 * each test and tests that set the hook clear it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/render/blit.h"
#include "engine/render/environment.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/gpu/pipelines.h"
#include "engine/render/graphics.h"
#include "engine/render/id_pass.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/particles.h"
#include "engine/render/post_volume.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"

namespace tambrel {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr int SIDE = 64;

// Compares channel by channel, alpha included, on the scale of 0 to 255, and passes when the
// largest error is within the tolerance. A colour of 0.5 becomes 127.5, so a pixel of 128 is off
// by 0.5 and passes, while 130 is off by 2.5 and fails.
testing::AssertionResult shows(Pixel pixel, Color color, float tolerance = 2) {
    const Vec4 error = glm::abs(Vec4{pixel} - color * 255.0f);
    if (std::max({error.r, error.g, error.b, error.a}) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

/// A unit square that faces -z.
std::shared_ptr<Mesh> square() {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        mesh->vertices.push_back({.position = {uv - 0.5f, 0}, .normal = -FORWARD, .uv = uv});
    // Seen from -z the corners run clockwise from the lower left. The first triangle is the upper
    // left half and the second the lower right half; tests that paint the two sub-meshes
    // differently rely on which is which.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->subMeshes = {{0, 3}, {3, 3}};
    mesh->updateBounds();
    return mesh;
}

/// A unit square that faces -z, in `cells` by `cells` squares, its two halves two sub-meshes.
std::shared_ptr<Mesh> fineSquare(int cells) {
    auto mesh = std::make_shared<Mesh>();
    for (int y = 0; y <= cells; ++y) {
        for (int x = 0; x <= cells; ++x) {
            const Vec2 uv = Vec2{x, y} / static_cast<float>(cells);
            mesh->vertices.push_back({.position = {uv - 0.5f, 0}, .normal = -FORWARD, .uv = uv});
        }
    }
    // Vertices lie row by row, cells + 1 to a row: with 8 cells, the corner (2, 3) is vertex 3 * 9
    // + 2 = 29.
    const auto at = [&](int x, int y) { return static_cast<std::uint32_t>(y * (cells + 1) + x); };
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x)
            mesh->indices.insert(mesh->indices.end(), {at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x, y),
                                                       at(x + 1, y + 1), at(x + 1, y)});
    }
    // There are 6 * cells * cells indices, so half of them is a multiple of three and no triangle
    // is cut in two. With 48 cells that is 13824 indices, 6912 to each half.
    const auto half = static_cast<std::uint32_t>(mesh->indices.size() / 2);
    mesh->subMeshes = {{0, half}, {half, half}};
    mesh->updateBounds();
    return mesh;
}

/// A camera at z = -2 that sees from -1 to 1 of the plane z = 0, against black.
class Rendering : public testing::Test {
protected:
    Rendering() {
        Graphics::reset();
        camera->object()->setPosition({0, 0, -2});
        // Half the view's height at distance 2 is 2 * 0.5 = 1, so at z = 0 the 64 pixels span two
        // units, 32 to a unit: x = 0.5 falls on pixel (0.5 + 1) * 32 = 48.
        camera->fieldOfView = 2 * std::atan(0.5f) * RAD_TO_DEG;
        camera->clearMode = ClearMode::Solid;
        camera->backgroundColor = BLACK;
        camera->targetTexture = std::make_shared<RenderTexture>(SIDE, SIDE, 24);
    }

    // This body runs before the members are destroyed, so the log is checked while the scene still
    // stands, and problems logged by the reset count too.
    ~Rendering() override {
        Graphics::reset();
        EXPECT_EQ(log.problems, std::vector<std::string>{});
    }

    // The material is copied once per card and that one copy fills both slots: a change to it
    // recolours the whole card, while two cards made from equal materials still hold separate
    // objects. A test that wants cards to share one has to assign it itself.
    template <class Kind = MeshRenderer>
    Kind* card(Vec3 position, float size, const Material& material) {
        auto* renderer = scene.create("card")->add<Kind>();
        renderer->object()->setPosition(position);
        renderer->object()->setLocalScale(Vec3{size});
        renderer->mesh = square();
        renderer->sharedMaterials.assign(2, std::make_shared<Material>(material));
        return renderer;
    }

    /// A sun from above the camera onto a wall at z = 0, two units across, on which what stands 0.6 before it
    /// casts a shadow 0.6 below itself.
    Light* sunOnAWall() {
        // Light that slopes down at 45 degrees drops as far as it travels forward: a card at y =
        // 0.3, z = -0.6 shades the wall around y = -0.3.
        auto* sun = scene.create("sun")->add<Light>();
        sun->object()->setRotation(euler(45, 0, 0));
        sun->shadowCenter = {};
        card({}, 2, {});
        return sun;
    }

    // Renders anew on each call, so two calls in a test are two frames to whatever the renderer
    // keeps from one picture to the next.
    Bitmap picture() {
        camera->render();
        return camera->targetTexture->read();
    }

    Pixel seenAt(Vec3 world) {
        const Vec2i point = camera->worldToScreenPoint(world);
        return picture().at(point.x, point.y);
    }

    // The order of these members matters: the camera's initialiser needs a finished scene, and the
    // log is made before the scene and destroyed after it.
    LogCapture log;
    Scene scene;
    Camera* camera = scene.create("camera")->add<Camera>();
};

TEST_F(Rendering, PointsRaysAndPixelsAgree) {
    camera->targetTexture = std::make_shared<RenderTexture>(90, 160, 24);
    // There are 80 pixels to a unit, counted from the centre (45, 80): 0.25 gives 45 + 20 = 65 and
    // 0.5 gives 80 + 40 = 120. The third number is the distance along the view.
    EXPECT_NEAR(glm::distance(camera->worldToScreenPoint({0.25f, 0.5f, 0}), Vec3{65, 120, 2}), 0, 0.001f);

    camera->object()->setPose({{1, 2, 3}, euler(20, 130, 10)});
    const Vec3 point = camera->object()->transformPoint({0.2f, -0.4f, 3});
    card(point, 0.2f, {.color = RED, .unlit = true, .doubleSided = true});
    // The empty optional stands for the camera's own lens; the other projection has its near plane
    // at 1 and an aspect that differs from the target's 90 by 160.
    for (const auto& projection : {std::optional<Mat4>{}, std::optional{perspective(30, 1, 1, 10)}}) {
        camera->projectionOverride = projection;
        const Vec3 screen = camera->worldToScreenPoint(point);
        EXPECT_NEAR(glm::distance(camera->screenToWorldPoint(screen), point), 0, 0.001f);
        const Ray ray = camera->screenPointToRay(screen);
        // The ray is walked as far as the point lies from its origin, so it arrives only if its
        // direction has unit length.
        EXPECT_NEAR(glm::distance(ray.at(glm::distance(ray.origin, point)), point), 0, 0.001f);
        EXPECT_NEAR(camera->worldToScreenPoint(ray.origin).z, projection ? 1 : camera->nearClip, 0.001f);
        EXPECT_TRUE(shows(seenAt(point), RED));
    }
}

TEST_F(Rendering, MaterialsShowTheirColoursInSrgb) {
    constexpr Color PAINT{0.1f, 0.5f, 0.9f, 1};
    const auto texture = std::make_shared<Texture>(Bitmap{2, 2, Pixel{255, 128, 0, 255}});
    // Each material goes on a card before a red one, so the see-through cases show a mix with red.
    // Half blue over red gives 0.5, 0, 0.5 because the sRGB values themselves are mixed; mixing
    // linear light would give about 0.74 instead.
    const std::pair<Material, Color> cases[]{
        {{.color = PAINT, .unlit = true}, PAINT},
        {{.color = BLACK, .emission = Color{0, 0.5f, 0, 1}}, {0, 0.5f, 0, 1}},
        {{.texture = texture, .unlit = true}, {1, 0.5f, 0, 1}},
        {{.color = {0, 0, 1, 0.5f}, .unlit = true, .blending = Blending::Blend}, {0.5f, 0, 0.5f, 1}},
        {{.color = BLUE, .unlit = true, .blending = Blending::Additive}, {1, 0, 1, 1}},
        {{.color = BLUE, .unlit = true, .hidden = true}, RED},
    };
    MeshRenderer* front = card({}, 1, {});
    card({0, 0, 1}, 1, {.color = RED, .unlit = true});
    // The assignment writes into the one Material that both slots point to, so it repaints both
    // halves of the front card.
    for (const auto& [material, expected] : cases) {
        *front->sharedMaterials[0] = material;
        EXPECT_TRUE(shows(seenAt({}), expected));
    }
}

TEST_F(Rendering, OnlyFrontsAreDrawnEvenWhenMirrored) {
    Object* object = card({}, 1, {.color = RED, .unlit = true})->object();
    // A negative scale reverses the winding of the triangles, so culling by winding alone would
    // drop the mirrored card, which must still show. Turned by 180 degrees it shows its back and
    // is culled.
    object->setLocalScale({-1, 1, 1});
    EXPECT_TRUE(shows(seenAt({}), RED));
    object->setRotation(euler(0, 180, 0));
    EXPECT_TRUE(shows(seenAt({}), BLACK));
}

// Small parts of one material are drawn together, carried to the world first; each of its own, alone.
TEST_F(Rendering, PartsDrawnTogetherLookAsTheyDoAlone) {
    scene.create("sun")->add<Light>()->object()->setRotation(euler(30, 40, 0));
    // One place is mirrored and others are tilted or scaled unevenly: cases in which positions or
    // normals carried to the world beforehand could come out differently.
    const struct {
        Vec3 at;
        Vec3 angles;
        Vec3 scale;
    } places[]{{{-0.45f, 0.45f, 0}, {0, 0, 20}, Vec3{0.6f}},
               {{0.45f, 0.45f, 0.2f}, {30, -40, 0}, {0.5f, 0.7f, 0.5f}},
               {{-0.45f, -0.45f, 0.1f}, {0, 0, 0}, {-0.6f, 0.6f, 0.6f}},
               {{0.45f, -0.45f, -0.1f}, {-20, 10, 45}, Vec3{0.8f}}};
    const Material paint{.color = {0.8f, 0.5f, 0.3f, 1}};
    std::vector<MeshRenderer*> cards;
    for (const auto& place : places) {
        cards.push_back(card(place.at, 1, paint));
        cards.back()->object()->setRotation(euler(place.angles));
        cards.back()->object()->setLocalScale(place.scale);
    }

    for (const QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
        Quality::setLevel(level);
        const auto shared = std::make_shared<Material>(paint);
        // One material object for all the parts lets them be drawn together; further down each
        // part gets its own, equal in value, which keeps them apart.
        for (MeshRenderer* renderer : cards) renderer->sharedMaterials.assign(2, shared);
        const Bitmap together = picture();
        for (MeshRenderer* renderer : cards)
            renderer->sharedMaterials = {std::make_shared<Material>(paint),
                                         std::make_shared<Material>(paint)};
        const Bitmap apart = picture();

        // Only a pixel whose centre lies on an edge may fall to the other side.
        int unlike = 0;
        for (std::size_t i = 0; i < apart.pixels.size(); ++i)
            unlike += glm::any(
                glm::greaterThan(glm::abs(Vec4{together.pixels[i]} - Vec4{apart.pixels[i]}), Vec4{2}));
        EXPECT_LE(unlike, 4) << nameOf(level);
        // Two empty pictures would match as well, so the middle of each card must be visibly lit.
        for (const auto& place : places) {
            const Vec2i middle = camera->worldToScreenPoint(place.at);
            EXPECT_GT(apart.at(middle.x, middle.y).r, 40) << nameOf(level) << ' ' << place.at.x << place.at.y;
        }
    }
}

TEST_F(Rendering, LeavingOutWhatIsHiddenChangesNoPixel) {
    camera->targetTexture = std::make_shared<RenderTexture>(301, 403, 24);
    // The near plane lies at z = -2 + 0.5 = -1.5 and the cards are strewn from z = -1.6 to 1.6, so
    // it can cut through them.
    camera->nearClip = 0.5f;
    std::mt19937 random(1);
    const auto chance = [&] { return std::uniform_real_distribution<float>(-1, 1)(random); };
    std::vector<MeshRenderer*> cards;
    for (int i = 0; i < 3000; ++i) {
        const Color color{std::abs(chance()), std::abs(chance()), std::abs(chance()), 1};
        // The few large ones reach through the near plane and past the edges.
        cards.push_back(card({chance(), chance(), 1.6f * chance()},
                             i % 100 == 0 ? 0.6f : 0.06f * std::abs(chance()),
                             {.color = color, .unlit = true, .doubleSided = i % 3 == 0}));
        cards.back()->object()->setRotation(euler(Vec3{chance(), chance(), chance()} * 80.0f));
    }
    const Bitmap sifted = picture();

    // Only what casts a shadow is taken to hide anything.
    for (MeshRenderer* each : cards) each->castShadows = false;
    EXPECT_TRUE(picture().pixels == sifted.pixels);
}

TEST_F(Rendering, ACopyDoesNotShareMaterialInstances) {
    MeshRenderer* original = card({-0.5f, 0, 0}, 0.5f, {.color = RED, .unlit = true});
    // Gives this renderer an instance of its own for slot 0. Both slots began with the same
    // Material, yet slot 1 stays red, as the last check shows.
    original->material(0).color = GREEN;
    auto* copy = scene.instantiate(original->object())->get<MeshRenderer>();
    copy->object()->setPosition({0.5f, 0, 0});
    EXPECT_EQ(copy->material(0).color, GREEN);
    copy->material(0).color = BLUE;

    // An offset of (-0.1, 0.1) from a card's centre falls in the upper left half, sub-mesh 0, and
    // (0.1, -0.1) in the lower right half, sub-mesh 1.
    EXPECT_TRUE(shows(seenAt({-0.6f, 0.1f, 0}), GREEN));
    EXPECT_TRUE(shows(seenAt({0.4f, 0.1f, 0}), BLUE));
    EXPECT_TRUE(shows(seenAt({0.6f, -0.1f, 0}), RED));
}

TEST_F(Rendering, BlendShapesMoveTheMesh) {
    auto* renderer = card<SkinnedMeshRenderer>({}, 0.2f, {.color = RED, .unlit = true});
    // At full weight each vertex moves by 4 in mesh space, times the scale of 0.2: 0.8 in the
    // world, or 0.4 at weight 50. The card is 0.2 wide, so its three positions do not overlap and
    // it can be found in one of them alone.
    renderer->mesh->blendShapes = {{std::vector<Vec3>(4, {4, 0, 0})}};
    renderer->mesh->updateBounds();
    for (const float weight : {50.0f, 100.0f, 0.0f}) {
        renderer->setBlendShapeWeight(0, weight);
        for (const float place : {0.0f, 50.0f, 100.0f})
            EXPECT_TRUE(shows(seenAt({0.008f * place, 0, 0}), place == weight ? RED : BLACK));
    }
}

TEST_F(Rendering, ShadowsFollowWhatMovesAppearsAndVanishes) {
    sunOnAWall();
    Object* still = card({0.6f, 0.3f, -0.6f}, 0.2f, {})->object();
    Object* mover = card({-0.6f, 0.3f, -0.6f}, 0.2f, {})->object();
    // Gives one character per column: # where the wall at y = -0.3 is more than 20 darker than at
    // y = -0.8. Each call renders six pictures, so shadows must hold over several frames and not
    // just in the first.
    const auto shadedPlaces = [&] {
        std::string places;
        for (const float x : {-0.6f, 0.0f, 0.6f})
            places += seenAt({x, -0.3f, 0}).r < seenAt({x, -0.8f, 0}).r - 20 ? '#' : '.';
        return places;
    };

    for (const QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
        Quality::setLevel(level);
        EXPECT_EQ(shadedPlaces(), "#.#");
        mover->setPosition({0, 0.3f, -0.6f});
        EXPECT_EQ(shadedPlaces(), ".##");
        // Here the shadow drops by 0.65 from 0.35 and lands at y = -0.3, on top of the still
        // card's shadow. When the mover leaves again, the still card's shadow has to remain.
        mover->setPosition({0.6f, 0.35f, -0.65f});
        EXPECT_EQ(shadedPlaces(), "..#");
        mover->setPosition({-0.6f, 0.3f, -0.6f});
        EXPECT_EQ(shadedPlaces(), "#.#");
        still->setActive(false);
        EXPECT_EQ(shadedPlaces(), "#..");
        // Ends the round with the scene as it began, so that the next level starts from the same
        // state.
        still->setActive(true);
        EXPECT_EQ(shadedPlaces(), "#.#");
    }
}

// What the bench lists as each thing's share adds up to what the driver is handed: drawn alone or together
// with things alike, in the picture and in the shadow map.
TEST_F(Rendering, EveryTriangleForTheDriverIsToldWhoseItIs) {
    scene.create("sun")->add<Light>()->object()->setRotation(euler(30, 40, 0));
    const Material paint{.color = {0.8f, 0.5f, 0.3f, 1}};
    // Three cards hold this one object and can be drawn together; the fourth keeps the copy that
    // card() made for it.
    const auto shared = std::make_shared<Material>(paint);
    std::vector<MeshRenderer*> cards;
    for (const float x : {-0.5f, 0.0f, 0.5f}) {
        cards.push_back(card({x, 0.1f, 0}, 0.4f, paint));
        cards.back()->sharedMaterials.assign(2, shared);
    }
    cards.push_back(card({0, -0.4f, 0.3f}, 1.2f, paint));

    std::map<const MeshRenderer*, std::size_t> told;
    // The hook refers to a local map, so it has to be cleared before the test ends. The checks
    // until then are EXPECTs, which do not return early.
    Gpu::noteDrawnBy = [&](const MeshRenderer& renderer, std::size_t triangles) {
        told[&renderer] += triangles;
    };
    for (const QualityLevel level : {QualityLevel::Low, QualityLevel::Medium}) {
        Quality::setLevel(level);
        for (int frame = 0; frame < 3; ++frame) {
            told.clear();
            cards.front()->object()->setPosition({-0.5f, 0.1f + 0.05f * static_cast<float>(frame), 0});
            // The counter keeps rising, so its growth over this one picture is what the sum has to
            // match.
            const std::uint64_t before = Gpu::trianglesDrawnSoFar();
            picture();
            std::uint64_t sum = 0;
            for (const auto& [renderer, triangles] : told) sum += triangles;
            EXPECT_EQ(sum, Gpu::trianglesDrawnSoFar() - before) << nameOf(level) << ' ' << frame;
            for (const MeshRenderer* renderer : cards)
                EXPECT_GT(told[renderer], 0u) << nameOf(level) << ' ' << frame;
        }
    }
    Gpu::noteDrawnBy = nullptr;
}

// A shadow may fall behind what creeps by less than a pixel a picture, but not stay behind once it rests.
TEST_F(Rendering, AShadowCatchesUpWithWhatCreepsAndRests) {
    sunOnAWall();
    Object* mover = card({-0.6f, 0.3f, -0.6f}, 0.2f, {})->object();
    const Vec3 start{-0.6f, 0.3f, -0.6f};
    const Vec3 end{-0.5f, 0.32f, -0.6f};

    for (const QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
        Quality::setLevel(level);
        mover->setPosition(start);
        picture();
        mover->setPosition(end);
        const Bitmap jumped = picture();

        mover->setPosition(start);
        picture();
        // The shadow travels 0.1 across the wall, 3.2 pixels, so each of the 200 steps moves it by
        // about 0.016 of a pixel.
        constexpr int STEPS = 200;
        for (int step = 1; step <= STEPS; ++step) {
            // At the last step the fraction is exactly 1 and mix gives the end itself, so both
            // ways finish in one position and exact equality is a fair demand.
            mover->setPosition(glm::mix(start, end, static_cast<float>(step) / STEPS));
            picture();
        }
        EXPECT_TRUE(picture().pixels == jumped.pixels) << nameOf(level);
    }
}

// What comes to rest joins the still shadows, and what leaves them again has only its own area of them drawn
// again: the shadows of things far off are not drawn twice, and all look as they would drawn afresh.
TEST_F(Rendering, WhatRestsJoinsTheStillShadowsAndLeavesThemAlone) {
    auto* sun = sunOnAWall();
    MeshRenderer* far = card({0.6f, 0.3f, -0.6f}, 0.3f, {});
    far->mesh = fineSquare(8);
    MeshRenderer* blinker = card({-0.6f, 0.3f, -0.6f}, 0.2f, {});
    blinker->mesh = fineSquare(48);
    // An ASSERT leaves the test at once, so it stands before the hook is set. The blinker has 48 *
    // 48 * 2 = 4608 triangles.
    ASSERT_GT(blinker->mesh->indices.size() / 3, 4000u);

    std::map<const MeshRenderer*, std::size_t> told;
    Gpu::noteDrawnBy = [&](const MeshRenderer& renderer, std::size_t triangles) {
        told[&renderer] += triangles;
    };
    for (const QualityLevel level : {QualityLevel::Low, QualityLevel::Medium}) {
        Quality::setLevel(level);
        // Draws the new level's first picture outside the count, so that the frames below are
        // compared with one another and not with this one.
        picture();
        // Once what moves has come to rest and joined the still shadows, and when it leaves them again.
        std::vector<std::size_t> farTriangles;
        const auto frame = [&](float x) {
            told.clear();
            blinker->object()->setPosition({x, 0.3f, -0.6f});
            picture();
            farTriangles.push_back(told[far]);
        };
        // Three frames at -0.6, -0.58 and -0.56, fifty at rest and one that leaves again make 54
        // counts for the far card, and all must equal the first. Drawing the far card's shadow
        // again in one of them would raise that count.
        for (int moving = 0; moving < 3; ++moving) frame(-0.6f + 0.02f * static_cast<float>(moving));
        for (int resting = 0; resting < 50; ++resting) frame(-0.56f);
        frame(-0.5f);
        EXPECT_EQ(std::ranges::count(farTriangles, farTriangles.front()), std::ssize(farTriangles))
            << nameOf(level);

        const Bitmap kept = picture();
        // Turning the sun puts the kept shadows out of date. Once it is turned back, they are
        // drawn afresh for the same scene, which gives a picture to hold the kept one against.
        sun->object()->setRotation(euler(46, 0, 0));
        picture();
        sun->object()->setRotation(euler(45, 0, 0));
        EXPECT_TRUE(picture().pixels == kept.pixels) << nameOf(level);
    }
    Gpu::noteDrawnBy = nullptr;
}

// Near, the map is read many times and filtered; far off, at Low, once and not.
TEST_F(Rendering, ASlantingFaceDoesNotShadeItself) {
    auto* sun = scene.create("sun")->add<Light>();
    MeshRenderer* wall = card({}, 2, {});
    for (const float distance : {0.35f, 2.5f}) {
        camera->object()->setPosition({0, 0, -distance});
        for (const QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
            Quality::setLevel(level);
            // The first light strikes the wall head on, the last at about 79 degrees from its
            // normal, since cos 20 * cos 78 is about 0.195. The flatter the light, the more depth
            // changes across one texel of the map.
            for (const Vec3 angles : {Vec3{0}, Vec3{45, 30, 0}, Vec3{-70, 10, 0}, Vec3{20, -78, 0}}) {
                sun->object()->setRotation(euler(angles));
                // The wall is the one thing in the scene that could cast a shadow, so a difference
                // between the two pictures means that it shades itself.
                wall->castShadows = false;
                const Bitmap clean = picture();
                wall->castShadows = true;
                EXPECT_TRUE(picture().pixels == clean.pixels)
                    << distance << ' ' << nameOf(level) << ' ' << angles.x;
            }
        }
    }
}

// Seen up close at Medium and High, a shadow's edge is softened over several pixels; a single read of the map
// would soften it over one or two.
TEST_F(Rendering, AShadowsEdgeIsSoftWherePixelsAreFine) {
    sunOnAWall();
    card({0.6f, 0.3f, -0.6f}, 0.2f, {});
    // Counts the pixels of the middle row that lie between its lit left end and its shaded right
    // end, with a margin of 3 levels. The EXPECT inside makes sure that there is an edge to
    // measure.
    const auto softPixels = [&] {
        const Bitmap seen = picture();
        const int lit = seen.at(0, SIDE / 2).r;
        const int shaded = seen.at(SIDE - 1, SIDE / 2).r;
        EXPECT_GT(lit, shaded + 40);
        int soft = 0;
        for (int x = 0; x < SIDE; ++x) {
            const int red = seen.at(x, SIDE / 2).r;
            soft += red < lit - 3 && red > shaded + 3;
        }
        return soft;
    };

    // Five centimetres across, the shadow's left edge in the middle.
    camera->object()->setPosition({0.5f, -0.3f, -2});
    // The 64 pixels cover 0.05 of a unit, about 0.0008 each. The card's left side is at 0.6 - 0.1
    // = 0.5, where the camera looks, while the shadow's top and bottom, at -0.2 and -0.4, lie well
    // out of view.
    camera->fieldOfView = 2 * std::atan(0.025f / 2) * RAD_TO_DEG;
    for (const QualityLevel level : {QualityLevel::Medium, QualityLevel::High}) {
        Quality::setLevel(level);
        EXPECT_GE(softPixels(), 5) << nameOf(level);
    }
}

TEST_F(Rendering, ALampOnACameraLightsOnlyThatCamera) {
    card({}, 1, {.color = {0.5f, 0.5f, 0.5f, 1}});
    // The picture without a lamp is the standard: a lamp under another camera must not change a
    // single channel.
    const Pixel unlit = seenAt({});
    Object* other = scene.create("other");
    other->add<Camera>();
    Object* lamp = scene.create("lamp", other);
    lamp->add<Light>()->color = RED;
    EXPECT_EQ(seenAt({}), unlit);

    lamp->setParent(camera->object());
    EXPECT_GT(seenAt({}).r, 80);
    EXPECT_EQ(seenAt({}).g, 0);
}

TEST_F(Rendering, FogMeetsTheHorizon) {
    auto* environment = scene.create("environment")->add<Environment>();
    camera->clearMode = ClearMode::Sky;
    card({0, 0, 50}, 10, {.color = RED, .unlit = true});
    EXPECT_TRUE(shows(seenAt({}), environment->horizonColor));
    EXPECT_TRUE(shows(seenAt({0, -0.5f, 0}), environment->horizonColor));
    EXPECT_TRUE(shows(seenAt({0, 0.9f, 0}), environment->skyColor));
    // The same pixel turns red without fog, which proves that the first check saw the fogged card
    // and not the sky behind it.
    environment->fog = false;
    EXPECT_TRUE(shows(seenAt({}), RED));
}

TEST_F(Rendering, DepthOfFieldSoftensOnlyTheDistance) {
    // The view is still two units high at z = 0 but 0.1 wide, so the card fills its width and just
    // the top and bottom edges can soften. That holds at z = 15 too, where the view is 0.85 wide
    // and the card 1.
    camera->targetTexture = std::make_shared<RenderTexture>(SIDE, 1280, 24);
    camera->clearMode = ClearMode::Sky;
    camera->postProcessing = true;
    auto& depthOfField = scene.create("volume")->add<PostVolume>()->depthOfField.emplace();
    Object* object = card({}, 1, {.color = BLACK, .unlit = true, .fog = false})->object();
    const auto softPixels = [&] {
        return std::ranges::count_if(picture().pixels,
                                     [](Pixel pixel) { return pixel.b > 10 && pixel.b < 170; });
    };

    EXPECT_EQ(softPixels(), 0);
    object->setPosition({0, 0, 15});
    EXPECT_GT(softPixels(), 0);
    EXPECT_EQ(seenAt({}).a, 255);
    depthOfField.focalLength = 0;
    EXPECT_EQ(softPixels(), 0);
}

// Only pixels on an edge change: within a card and beside it, Medium keeps the pixels of Low.
TEST_F(Rendering, EdgesAreSmoothedFromMediumUp) {
    camera->targetTexture->samples = 2;
    card({}, 1, {.unlit = true})->object()->setRotation(euler(0, 0, 15));
    card({0.5f, 0.5f, -0.1f}, 0.5f, {.color = BLUE, .unlit = true})->object()->setRotation(euler(0, 0, -20));
    Quality::setLevel(QualityLevel::Low);
    const Bitmap sharp = picture();
    const auto isFlat = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (sharp.at(x + dx, y + dy) != sharp.at(x, y)) return false;
            }
        }
        return true;
    };
    for (const QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
        Quality::setLevel(level);
        const Bitmap seen = picture();
        // Red is 255 on the white card and 0 on the blue one and the background, so a value in
        // between comes from a mixed edge.
        const auto grey = std::ranges::count_if(seen.pixels, [](Pixel p) { return p.r > 20 && p.r < 235; });
        EXPECT_EQ(grey > 40, level != QualityLevel::Low) << nameOf(level) << ' ' << grey;
        if (level != QualityLevel::Medium) continue;
        int flat = 0;
        for (int y = 1; y < SIDE - 1; ++y) {
            for (int x = 1; x < SIDE - 1; ++x) {
                if (!isFlat(x, y)) continue;
                ++flat;
                EXPECT_TRUE(seen.at(x, y) == sharp.at(x, y)) << x << ' ' << y;
            }
        }
        // Makes sure that the comparison above covered more than half the picture and did not pass
        // by skipping nearly all of it.
        EXPECT_GT(flat, SIDE * SIDE / 2);
    }
}

TEST_F(Rendering, TheIdPassDrawsWhatItIsGivenNearestFirst) {
    // A hidden material does not keep a renderer out of this pass, which draws what it is handed.
    // The third card stands before the area but is not handed over, so the area's id shows there.
    MeshRenderer* area = card({}, 1.5f, {.hidden = true});
    MeshRenderer* blocker = card({0.4f, 0, -0.1f}, 0.4f, {});
    card({-0.4f, 0, -0.1f}, 0.4f, {});
    RenderTexture target{20, 20, 24};
    renderIds(*camera, std::array{IdDraw{blocker, 10000}, IdDraw{area, 65535}}, target);

    const Bitmap ids = target.read();
    // Ten pixels go to a unit: the blocker's centre at x = 0.4 is near pixel (0.4 + 1) * 10 = 14
    // and the unlisted card's near 6. Pixel (12, 4) is below the blocker, still on the area.
    EXPECT_EQ(idOf(ids.at(14, 10)), 10000);
    EXPECT_EQ(idOf(ids.at(6, 10)), 65535);
    EXPECT_EQ(idOf(ids.at(12, 4)), 65535);
    EXPECT_EQ(ids.at(0, 0), (Pixel{0, 0, 0, 255}));
}

TEST_F(Rendering, LinesAndParticlesHideBehindMeshes) {
    auto* line = scene.create("line")->add<LineRenderer>();
    line->positions = {{-0.8f, 0, 0}, {0.8f, 0, 0}};
    line->width = 0.3f;
    line->glow = false;
    line->startColor = line->endColor = GREEN;
    auto* particles = scene.create("particles")->add<ParticleSystem>();
    particles->object()->setPosition({0, 0.6f, 0});
    particles->prewarm = true;
    particles->speed = {};
    particles->size = {0.4f, 0.4f};
    particles->colors = {BLUE};
    card({0.5f, 0, -0.1f}, 0.3f, {.color = RED, .unlit = true});
    scene.begin();

    EXPECT_TRUE(shows(seenAt({-0.5f, 0, 0}), GREEN));
    // The line's last point is at -0.8, yet 0.07 further out is still green: the drawn end reaches
    // past the point.
    EXPECT_TRUE(shows(seenAt({-0.87f, 0, 0}), GREEN));
    EXPECT_TRUE(shows(seenAt({0.5f, 0, 0}), RED));
    EXPECT_TRUE(shows(seenAt({0, 0.6f, 0}), BLUE));
}

TEST_F(Rendering, AnEffectBlursOnItsWayToTheTarget) {
    struct BlurAcross : CameraEffect {
        void onRenderImage(const RenderTexture& source, RenderTexture& destination) override {
            blit(source, destination, Material{.blurSpread = 2}, 0);
        }
    };
    card({}, 1, {.unlit = true});
    camera->object()->add<BlurAcross>();
    const Bitmap blurred = picture();
    EXPECT_TRUE(shows(blurred.at(32, 32), WHITE));
    // The card covers pixels 16 to 47, so 48 is the first one beside it both ways. To the right it
    // takes in some white, above it stays black: the blur runs sideways alone.
    EXPECT_GT(blurred.at(48, 32).r, 50);
    EXPECT_TRUE(shows(blurred.at(32, 48), BLACK));
}

TEST_F(Rendering, TinyTargetsDoNoHarm) {
    scene.create("sun")->add<Light>();
    card({}, 4, {.color = RED, .unlit = true});
    for (const QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
        Quality::setLevel(level);
        // A width of 0 must still leave a pixel to read, and so must the screen of 0 by 0 below.
        camera->targetTexture = std::make_shared<RenderTexture>(0, 1, 0, 2);
        EXPECT_TRUE(shows(picture().at(0, 0), RED));

        camera->targetTexture = nullptr;
        Graphics::beginFrame({0, 0});
        Graphics::renderCameras(scene);
        EXPECT_TRUE(shows(Graphics::readScreen().at(0, 0), RED));
    }
}

TEST_F(Rendering, ThePainterBlendsClipsAndMasksInOrder) {
    Bitmap halves{2, 1};
    halves.at(0, 0) = Pixel{255};
    card({0, 0.5f, 0}, 1, {.color = RED, .unlit = true});

    Graphics::beginFrame({SIDE, SIDE});
    Graphics::renderCameras(scene);
    {
        Painter painter;
        painter.fill({{0, 0}, {SIDE, SIDE}}, GREEN);
        painter.image(camera->targetTexture, {{0, 0}, {SIDE, SIDE}});
        painter.fill({{30, 40}, {4, 4}}, {0, 0, 1, 0.5f});
        painter.setClip(Rect{{0, 0}, {4, 4}});
        painter.fill({{0, 0}, {8, 8}}, GREEN);
        painter.setClip(std::nullopt);
        // The mask starts at (20, 0) and is 16 wide, with its open half on the left. Of the fill
        // from 10 to 50, pixel 18 lies before the mask, 21 in the open half and 34 in the closed
        // one.
        painter.setMask(PaintMask{std::make_shared<Texture>(halves), {20, 0}, {16, 0}, {0, 8}});
        painter.fill({{10, 0}, {40, 8}}, BLUE);
    }

    const Bitmap screen = Graphics::readScreen();
    const std::pair<Vec2i, Color> expected[]{
        {{20, 50}, RED}, {{20, 20}, BLACK}, {{31, 41}, {0.5f, 0, 0.5f, 1}},
        {{3, 3}, GREEN}, {{4, 3}, BLACK},   {{18, 3}, BLACK},
        {{21, 3}, BLUE}, {{34, 3}, BLACK}};
    for (const auto& [at, color] : expected)
        EXPECT_TRUE(shows(screen.at(at.x, at.y), color)) << at.x << ' ' << at.y;

    Graphics::beginFrame({SIDE, SIDE});
    EXPECT_TRUE(shows(Graphics::readScreen().at(20, 50), BLACK));
}

// A picture shown pixel for pixel is copied rather than drawn, where it would be drawn.
TEST_F(Rendering, APictureShownPixelForPixelIsCopiedWhereItWouldBeDrawn) {
    card({0.3f, 0.4f, 0}, 0.5f, {.color = RED, .unlit = true});
    card({-0.4f, -0.2f, -0.1f}, 0.7f, {.color = BLUE});
    const Vec2i screen{SIDE + 16, SIDE + 8};
    const auto shown = [&](const std::optional<Rect>& clip) {
        Graphics::beginFrame(screen);
        Graphics::renderCameras(scene);
        {
            Painter painter;
            // Through a clip, the painter draws it.
            painter.setClip(clip);
            painter.image(camera->targetTexture, {{5, 7}, {SIDE, SIDE}});
        }
        return Graphics::readScreen();
    };
    const Bitmap copied = shown(std::nullopt);
    // This clip is the whole screen and cuts nothing off; it is there to make the painter draw.
    const Bitmap drawn = shown(Rect{{0, 0}, Vec2{screen}});
    EXPECT_TRUE(copied.pixels == drawn.pixels);
    EXPECT_GT(std::ranges::count_if(copied.pixels, [](Pixel pixel) { return shows(pixel, RED); }), 100);
    EXPECT_TRUE(shows(copied.at(4, 4), BLACK));
}

TEST_F(Rendering, AShrunkSpriteHasNoDarkFringe) {
    Bitmap stripes{32, 32};
    // As 32 is a multiple of 4, this makes every fourth column white. Each target pixel covers 8
    // by 8 of these, 16 of the 64 white, hence the alpha of 0.25. The colour must stay full white:
    // averaged without regard to alpha, it would darken to a quarter.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 4) stripes.pixels[i] = Pixel{255};
    RenderTexture target{4, 4};
    Painter{target}.image(std::make_shared<Texture>(stripes), {{0, 0}, {4, 4}});
    EXPECT_TRUE(shows(target.read().at(1, 1), {1, 1, 1, 0.25f}));
}

// The device draws a frame while the next one's scenes are drawn into their targets. It is shown once, when
// it is drawn, and before anything is drawn to the screen again.
TEST_F(Rendering, AFrameIsShownOnceAndBeforeTheScreenIsDrawnAgain) {
    card({}, 1, {.color = RED, .unlit = true});
    int shown = 0;
    const auto show = [&] { ++shown; };
    Graphics::beginFrame({SIDE, SIDE});
    Graphics::renderCameras(scene);
    Painter{}.image(camera->targetTexture, {{0, 0}, {SIDE, SIDE}});
    Graphics::endFrame(show);
    EXPECT_EQ(shown, 0);

    Graphics::beginFrame({SIDE, SIDE});
    Graphics::renderCameras(scene);
    EXPECT_EQ(shown, 0);
    // This is the new frame's first painting on the screen, so the frame before must be shown by
    // now or it would be painted over.
    Painter{}.image(camera->targetTexture, {{0, 0}, {SIDE, SIDE}});
    EXPECT_EQ(shown, 1);
    Painter{}.fill({{0, 0}, {8, 8}}, BLUE);
    Graphics::endFrame(show);
    Graphics::showDrawnFrame();
    Graphics::showDrawnFrame();
    EXPECT_EQ(shown, 2);

    const Bitmap screen = Graphics::readScreen();
    EXPECT_EQ(screen.at(SIDE / 2, SIDE / 2), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(std::ranges::count(screen.pixels, Pixel{0, 0, 255, 255}), 8 * 8);
    EXPECT_EQ(shown, 2);
}

TEST_F(Rendering, APipelineIsRecordedAsItIsDrawnAndAWorkerDrawsEachOfItsQueueAlike) {
    sunOnAWall();
    card({0, 0.3f, -0.6f}, 0.2f, {});

    Graphics::recordPipelines();
    for (int frame = 0; frame < 2; ++frame) {
        Graphics::beginFrame({SIDE, SIDE});
        Graphics::renderCameras(scene);
        Painter painter;
        // Shrunk, it is drawn, not copied.
        painter.image(camera->targetTexture, {{0, 0}, {SIDE / 2, SIDE / 2}});
        painter.fill({{0, 0}, {8, 8}}, {0, 0, 1, 0.5f});
        Graphics::endFrame();
    }
    const std::string recorded = Graphics::stopRecordingPipelines();

    // What the draws were, as the driver sees them.
    using Gpu::Pipelines::Target;
    using Gpu::Pipelines::Vertices;
    // A multiset keeps duplicates, so a pipeline recorded again in the second frame would be
    // noticed.
    std::multiset<std::tuple<Target, Vertices, bool, std::string>> seen;
    const auto recording = nlohmann::json::parse(recorded);
    for (const auto& pipeline : recording.at("pipelines")) {
        std::string textures;
        for (const auto& texture : pipeline.at("textures"))
            textures +=
                std::to_string(texture.at("unit").get<int>()) + " " +
                (texture.at("shadow") ? "shadow" : std::to_string(texture.at("size").at(0).get<int>())) + ";";
        seen.emplace(pipeline.at("target").get<Target>(), pipeline.at("vertices").get<Vertices>(),
                     pipeline.at("blend").get<bool>(), textures);
    }
    // Two frames, and each pipeline once: the sun's depth, the lit cards, the picture shrunk, the fill.
    EXPECT_EQ(seen.size(), 4);
    EXPECT_EQ(seen.count({Target::Depth, Vertices::Mesh, false, ""}), 1);
    EXPECT_EQ(seen.count({Target::PictureWithDepth, Vertices::Mesh, false, "1 shadow;"}), 1);
    EXPECT_EQ(seen.count({Target::Screen, Vertices::Flat, false, "0 " + std::to_string(SIDE) + ";"}), 1);
    EXPECT_EQ(seen.count({Target::Screen, Vertices::Flat, true, ""}), 1);

    // A worker reads the numbers of its pipelines from a queue, and passes over one that is no pipeline.
    const std::filesystem::path file = Folders::current().data / "pipelines.json";
    const auto drawsQueue = [&](std::string_view text) {
        Files::replace(file, asBytes(text), Files::Sync::No);
        std::array<int, 2> queue{};
        EXPECT_EQ(pipe(queue.data()), 0);
        // For four pipelines this writes 0 to 5, 24 bytes in all. A pipe holds far more, so
        // writing before anyone reads does not block.
        for (std::uint32_t index = 0; index <= Gpu::Pipelines::countOf(std::string(text)) + 1; ++index)
            EXPECT_EQ(write(queue[1], &index, sizeof index), sizeof index);
        // A reader meets the end of a pipe once no writer is left, so this end is closed first;
        // otherwise the reader would wait for more.
        close(queue[1]);
        const bool drawn = Gpu::Pipelines::prepareQueued(file, queue[0]);
        close(queue[0]);
        return drawn;
    };
    EXPECT_EQ(Gpu::Pipelines::countOf(recorded), 4);
    std::string damaged = recorded;
    damaged.replace(damaged.find("\"program\": 0"), 13, "\"program\": 99");
    for (const std::string& broken : {damaged, std::string("{\"programs\": [")}) {
        EXPECT_EQ(Gpu::Pipelines::countOf(broken), 0);
        EXPECT_FALSE(drawsQueue(broken));
    }
    EXPECT_TRUE(drawsQueue(recorded));
}

}  // namespace
}  // namespace tambrel
