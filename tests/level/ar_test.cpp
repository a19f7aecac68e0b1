/*
 * Plays a level in AR mode against a simulated device, and tests the fingertip search on its own.
 * The fixture builds a level with a hidden turntable prop and particles; `raise` and `place` take
 * it through Configuring to Placed. Several tests go on from there by writing to the global
 * `ZelmAR::state`, which stands in for the device's camera, picture and masks.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "level/ar/ar_base.h"
#include "level/ar/hand_check.h"
#include "level/ar/zelm_ar.h"
#include "level/menus/game_ui.h"
#include "player.h"

namespace tambrel {
namespace {

using namespace testing;

constexpr Vec2 SCREEN_CENTRE{360, 640};

// The prop starts inactive and carries the parts that the turntable test needs: a door that moves
// and a grip with a collider.
void addBaseProp(FixtureLevel& level) {
    Scene& scene = level.scene();
    Object* prop = level.shared->arBase = scene.create("Base");
    prop->setActive(false);
    auto* base = prop->add<ARBase>();
    base->gearsMover = scene.create("Gears", prop);
    base->doors = {scene.create("Door", prop)};
    base->rotatorCollider = scene.create("Grip", prop);
    base->rotatorCollider->add<BoxCollider>();
}

/// A finger that comes in from the last row and ends at `tip`.
void drawFinger(Bitmap& mask, Vec2i tip, int slant = 0) {
    // Draws two columns per row, shifted left by `slant` with each row down and held at column 0.
    // With the tip at (40, 50) and a slant of 2, row 63 gets columns 13 and 14.
    for (int y = tip.y; y < mask.height; ++y) {
        for (int x = -1; x <= 0; ++x) mask.at(std::max(0, tip.x + x - slant * (y - tip.y)), y) = Pixel{255};
    }
}

class ArMode : public Test {
protected:
    ArMode() {
        player.save().settings.gameMode = GameMode::AR;
        player.script.build = [](FixtureLevel& level) {
            addBaseProp(level);
            level.scene().create("Smoke")->add<ParticleSystem>()->scalingMode = ScalingMode::Local;
        };
    }
    // `raise` sets this global flag, and another test may need it off, as the one on a device
    // does.
    ~ArMode() override { Application::setEditor(false); }

    GameUI& ui() const { return *player->gameUI; }

    void raise() {
        Application::setEditor(true);
        player.tap(SCREEN_CENTRE);
        player.waitUntil([&] { return player->arSetupState == ARSetupState::Configuring; });
        player.frames();
    }

    void place() {
        raise();
        player.tap(ui().ARSTartButton);
        player.frames();
    }

    Player player;
};

TEST_F(ArMode, OnADeviceTheSimulatedFloorIsRefusedAndTheModelStaysHidden) {
    player.enter();
    // `raise` is not used here, so editor mode is off: the floor is there, as one plane with one
    // anchor, yet the tap does not start the setup.
    player.tap(SCREEN_CENTRE);
    player.tap(ui().ExitToMenuButton);
    player.wait(1);
    player.holdBackKey();
    player.wait(4);

    EXPECT_EQ(player->arSetupState, ARSetupState::Placing);
    EXPECT_FALSE(player->levelGO->activeSelf());
    EXPECT_EQ(ZelmAR::state.trackingState, ARTrackingState::ARTrackingStateNormal);
    EXPECT_THAT(ZelmAR::state.planes, SizeIs(1));
    EXPECT_THAT(ZelmAR::state.anchors, SizeIs(1));
    EXPECT_THAT(player.log.problems, IsEmpty());
}

TEST_F(ArMode, TheModelIsRaisedAdjustedFixedAndPlacedAnew) {
    player.enter();
    EXPECT_EQ(player->scene().find("Smoke"), nullptr);
    raise();
    EXPECT_EQ(player->levelGO->localScale(), Vec3{0.2f});
    player.tap(ui().ARHeightSlider);
    player.tap(ui().ARSizeSlider);
    player.tap(ui().ARSTartButton);
    player.frames();

    ASSERT_EQ(player->arSetupState, ARSetupState::Placed);
    EXPECT_TRUE(player->acceptsInput());
    EXPECT_NEAR(player->levelGO->position().y, 1, 1e-3);
    EXPECT_NEAR(Level::gearHeight, 1, 1e-3);
    EXPECT_NEAR(Level::levelScale, 0.7, 1e-3);
    // A point one unit up in the level is scaled by 0.7 and lifted by the height of 1, which gives
    // 1.7.
    EXPECT_NEAR(player->NormalModeToARRatio(UP).y, 1.7, 1e-3);
    EXPECT_NEAR(player->scene().find("Smoke")->localScale().x, 0.7, 1e-3);

    player.tap(ui().ResetArButton);
    player.frames(2);
    EXPECT_FALSE(player->acceptsInput());
    place();
    EXPECT_EQ(player->arSetupState, ARSetupState::Placed);
    EXPECT_THAT(player->scene().all<ARBase>(), SizeIs(2));
    EXPECT_NEAR(player->scene().find("Smoke")->localScale().x, 0.2, 1e-3);
}

TEST_F(ArMode, OnlyADragThatBeginsOnTheGripTurnsTheTurntable) {
    player.enter();
    place();
    player->showArCenterObject(true);
    ZelmAR::state.cameraPosition = {0, -0.05f, -0.6f};
    player.wait(1.5f);
    const Object* door = player->arCenterObject->doors[0];
    EXPECT_NEAR(door->localPosition().z, -0.15, 1e-4);
    EXPECT_NEAR(eulerDegrees(door->rotation()).y, 30, 0.01);

    // Ends on the grip but starts outside it, so nothing turns.
    player.drag({5, 640}, SCREEN_CENTRE);
    EXPECT_EQ(Level::rotatorRotation, 0);
    player.drag(SCREEN_CENTRE, SCREEN_CENTRE - Vec2{72, 0});
    // A tenth of the screen, at half a unit's distance, on a model of scale 0.2.
    EXPECT_NEAR(Level::rotatorRotation, 10, 0.1);
}

TEST_F(ArMode, ACatThatIsPointedAtDancesOnceInThreeSeconds) {
    player.enter();
    place();
    const Element* cat = player->element("alien_9");
    auto* animator = cat->object()->add<Animator>();
    animator->states = {{.name = "Idle", .duration = 1, .loop = true},
                        {.name = "Dance", .duration = 1, .next = "Idle"}};
    ZelmAR::state.cameraPosition = cat->position() - FORWARD * 0.5f;

    Bitmap mask(64, 64, {0, 0, 0, 255});
    drawFinger(mask, {32, 32});
    ZelmAR::state.textureStencil = std::make_shared<Texture>(mask);
    player.frames(2);
    EXPECT_EQ(animator->currentState(), "Dance");
    // The finger stays in the mask all along. The dance takes 1 second, so after 2.5 the cat idles
    // again, and 0.7 more makes 3.2, past the three seconds, which sets off the next dance.
    player.wait(2.5f);
    EXPECT_EQ(animator->currentState(), "Idle");
    player.wait(0.7f);
    EXPECT_EQ(animator->currentState(), "Dance");
}

TEST_F(ArMode, TheSimulatedDeviceIsFlownOnlyWithTheRightButtonHeld) {
    player.enter();
    const Object* eye = player->sceneCamera->object();
    // W is not released in this test, so what changes later comes from the button and the mouse
    // alone.
    Input::queue(InputEvents::KeyDown{Key::W});
    player.wait(0.5f);
    EXPECT_EQ(eye->position(), Vec3(0, 1.3f, 0));

    Input::queue(InputEvents::MouseDown{MouseButton::Right});
    player.wait(0.5f);
    EXPECT_NEAR(eye->position().z, 1, 1e-3);
    // Half a second of flight covers 1 unit. The 900 pixels turn the heading by 90 degrees, from z
    // to x, so the next unit is added to x alone.
    Input::queue(InputEvents::MouseMove{Input::mousePosition() - Vec2{900, 0}});
    player.wait(0.5f);
    EXPECT_NEAR(glm::distance(eye->position(), Vec3(1, 1.3f, 1)), 0, 1e-3);
}

TEST_F(ArMode, TheRoomLiesBehindTheModelAndPeopleWhoAreNearerOverIt) {
    const auto halves = [](Pixel left, Pixel right) {
        Bitmap bitmap(8, 1, left);
        std::fill_n(&bitmap.at(4, 0), 4, right);
        return std::make_shared<Texture>(bitmap);
    };
    player.enter();
    place();

    // Red on the sensor's left and grey on its right, shown mirrored. People are everywhere, but only on the
    // red side nearer than the model.
    ZelmARState& device = ZelmAR::state;
    device.cameraPosition = {0, 1.3f, -2};
    // Maps x to 1 - x, so the sensor's left half appears on the right of the screen, where column
    // 700 is read.
    device.displayTransform[0].x = -1;
    device.displayTransform[3].x = 1;
    // In YCbCr, 76 with 85 and 255 is red but for rounding, hence the tolerance of 3 below. Chroma
    // of 128 is neutral, so the 100 comes out as plain grey.
    device.textureY = halves({76, 0, 0, 255}, {100, 0, 0, 255});
    device.textureCbCr = halves({85, 255, 0, 255}, {128, 128, 0, 255});
    device.textureStencil = halves(Pixel{255}, Pixel{255});
    // A smaller value is nearer, and the model lies between 50 and 80, so the overlay repeats the
    // picture on the red side and stays transparent on the grey one.
    device.textureDepth = halves({50, 0, 0, 255}, {80, 0, 0, 255});
    player.frames();
    player->sceneCamera->render();

    const Bitmap picture = player->sceneCamera->targetTexture->read();
    const Bitmap overlay = player->depthTexture->read();
    EXPECT_EQ(picture.at(20, 1200), Pixel(100, 100, 100, 255));
    EXPECT_LT(glm::distance(Vec4{picture.at(700, 1200)}, Vec4(255, 0, 0, 255)), 3);
    EXPECT_EQ(overlay.at(20, 1200).a, 0);
    EXPECT_EQ(overlay.at(700, 1200), picture.at(700, 1200));
    EXPECT_THAT(player.log.problems, IsEmpty());
}

TEST(HandCheck, TheFingertipIsTheStartOfTheLineThatStartsFurthestLeft) {
    Bitmap mask(64, 64, {150, 255, 255, 255});
    EXPECT_EQ(findFingertip(mask), std::nullopt);

    drawFinger(mask, {63, 5});
    EXPECT_EQ(findFingertip(mask), Vec2i(62, 5));
    // The first finger is still in the mask, so the answer has to move to the one further left.
    drawFinger(mask, {40, 50}, 2);
    EXPECT_EQ(findFingertip(mask), Vec2i(40, 50));
}

}  // namespace
}  // namespace tambrel
