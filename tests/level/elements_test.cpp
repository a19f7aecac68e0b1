/*
 * Checks the movable parts of a level: registration, playback, glow, blend shapes, detents, sounds
 * and the packing of values for storage. Tests that need extra sounds or objects add them in the
 * script's build hook, before enter() starts the level. Afterwards they set `current` or call
 * play(), let frames or seconds pass, and read the position, the material or the list of started
 * sounds.
 */
#include <gmock/gmock.h>

#include "engine/platform/haptics.h"
#include "engine/render/renderer.h"
#include "player.h"
#include "support/meshes.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The object at `path` must exist when the build hook runs. `split` limits the sound to one split
// of the animation, by default the first.
void addSound(FixtureLevel& level, std::string_view path, PlayEvent trigger, std::string event,
              int split = 0) {
    auto* sound = level.levelGO->find(path)->add<AudioEvent>();
    sound->playEvent = trigger;
    sound->Event = std::move(event);
    sound->animationIndex = split;
}

TEST(Elements, ABadPathWarnsAndUsesNoId) {
    Player player;
    player.load();
    // The failed registration in between must not use up a number, so the next element's id equals
    // the count taken here.
    const int count = static_cast<int>(player->elements.size());

    EXPECT_EQ(player->registerElement("no/such"), nullptr);
    EXPECT_THAT(player.log.problems, ElementsAre("Trying to register element with bad path: no/such"));
    EXPECT_EQ(player->registerElement("crate")->id, count);
}

TEST(Elements, PlaybackEndsWhereItsDirectionAndTargetSay) {
    // The slider is held at its ends while the dial wraps: 0.9 at speed 2 passes 1 and stops at
    // 0.25, and 0.9 at speed 1 comes to 0.4 after half a second. A delay uses up time first,
    // leaving 0.2 of 0.5 seconds. Moving away from its target, as from 0.3 towards 0 with target
    // 0.8, a part stays at the end but still counts as playing.
    const struct {
        const char* name;
        float from, speed, stopTarget, delay;
        float afterHalfASecond;
        bool stillPlaying;
    } cases[]{
        {"slider", 0, 1, 1, 0, 0.5f, true},     {"slider", 0, 4, 0.7f, 0, 0.7f, false},
        {"slider", 0, 1, 1, 0.3f, 0.2f, true},  {"slider", 1, -4, 0, 0, 0, false},
        {"slider", 0.3f, -1, 0.8f, 0, 0, true}, {"dial", 0.9f, 2, 0.25f, 0, 0.25f, false},
        {"dial", 0.9f, 1, -1, 0, 0.4f, true},
    };
    Player player;
    player.enter();
    for (const auto& play : cases) {
        AnimatedElement* part = player->part(play.name);
        // Earlier rows may leave the same part playing, so each one starts from a stopped part.
        part->playing = false;
        part->current = play.from;
        player->play(part, play.speed, play.stopTarget, play.delay);
        player.wait(0.5f);
        EXPECT_NEAR(part->current, play.afterHalfASecond, 0.02f) << &play - cases;
        EXPECT_EQ(part->playing, play.stillPlaying) << &play - cases;
    }
}

TEST(Elements, AnotherSplitStartsFromItsBeginningAndGlowFollowsThePosition) {
    Player player;
    player.enter();
    AnimatedElement* door = player->part("door");
    const auto* renderer = door->object()->get<MeshRenderer>();
    const Vec3 rest = door->position();

    door->current = 0.25f;
    Level::animateEmission(door);
    EXPECT_EQ(renderer->drawnMaterial(0).emission, Color{0.25f});
    // The glow belongs to this renderer alone. Writing it to the shared material would change
    // whatever else uses that material.
    EXPECT_EQ(renderer->sharedMaterials[0]->emission, WHITE);

    player->playSplit(door, 1, 1, 0.5f);
    // Choosing split 1 drops the old position of 0.25 at once, before a frame has passed.
    EXPECT_EQ(door->current, 0);
    player->playSplit(door, 1, 2, 0.5f, 100);
    // Speed 2 would reach 0.6 in this time, so the part has stopped at its target of 0.5.
    player.wait(0.3f);
    EXPECT_TRUE(player->closeEnough(door->position(), rest + Vec3{0.1f, 0.01f, 0}, 0.0001f));
    EXPECT_EQ(renderer->drawnMaterial(0).emission, Color{0.5f});
}

TEST(Elements, ABlendShapeNeedsNoTimeline) {
    Player player;
    player.script.build = [](FixtureLevel& level) {
        // Works on a copy, so the mesh from cubeMesh() keeps its shape. Each blend shape needs one
        // offset for each vertex.
        auto mesh = std::make_shared<Mesh>(*cubeMesh());
        mesh->blendShapes.resize(
            2, {std::vector(mesh->vertices.size(), UP), std::vector(mesh->vertices.size(), UP)});
        level.addMarker("rope", {0, -5, 0})->add<SkinnedMeshRenderer>()->mesh = mesh;
    };
    player.enter();
    player->playSplit(player->part("rope"), 1, 0.5f);
    player.wait(1);
    // Split 1 drives the shape with index 1. Half a unit a second gives 0.5 after one second,
    // which is a weight of 50 out of 100.
    EXPECT_NEAR(player->part("rope")->bsRenderer->blendShapeWeight(1), 50, 0.1f);
}

TEST(Elements, ADialSettlesOnItsNearestDetentOnlyWhenLetGo) {
    Player player;
    player.enter();
    AnimatedElement* dial = player->part("dial");

    player.press(player.pointOf("dial") + Vec2{20, 0});
    dial->current = 0.9f;
    player.wait(1);
    EXPECT_FLOAT_EQ(dial->current, 0.9f);
    player.release();
    player.frames(2);
    // The dial turns upwards from 0.9, since going through 1 to the detent at 0 is the shorter
    // way.
    EXPECT_GT(dial->current, 0.9f);
    player.wait(0.2f);
    EXPECT_EQ(dial->current, 0);
}

TEST(Elements, SoundsFollowFlagsPlaybackAndDetents) {
    Player player;
    player.script.build = [](FixtureLevel& level) {
        addSound(level, "crate", PlayEvent::NotVisible, "gone");
        addSound(level, "crate", PlayEvent::Visible, "back");
        addSound(level, "crate", PlayEvent::NotUsable, "locked");
        addSound(level, "door", PlayEvent::Play, "open");
        addSound(level, "door", PlayEvent::Play, "other split", 1);
        addSound(level, "door", PlayEvent::PlayRev, "close");
        addSound(level, "dial", PlayEvent::Hotspot, "tick");
    };
    // Hidden before the level starts, the crate must not play "gone": a starting state is no
    // change.
    player.script.init = [](FixtureLevel& level) { level.element("crate")->visible = false; };
    player.script.processEvent = [](FixtureLevel& level) { level.vibrateOnHotspot(level.part("dial")); };
    Haptics::setSupported(true);
    player.enter();

    player->element("crate")->visible = true;
    player->element("crate")->usable = false;
    player->play(player->part("door"));
    // The door is already playing, so "open" must not start a second time.
    player->play(player->part("door"), 2);
    player->part("dial")->current = 0.25f;
    player.wait(1);
    player->play(player->part("door"), -1, 0);
    // "open" comes first although the crate was changed earlier, so play() starts its sound before
    // the changed flags are taken up.
    EXPECT_THAT(Audio::startedEvents(), ElementsAre("open", "back", "locked"));

    Audio::clearStartedEvents();
    player->switchZoomCamera(player->element("camLone"));
    player->part("dial")->current = 0.5f;
    player.frames();
    EXPECT_THAT(Audio::startedEvents(), ElementsAre("tick"));
}

TEST(Elements, MotionSoundsRunOnlyWhileThereIsMotion) {
    Player player;
    player.script.build = [](FixtureLevel& level) {
        addSound(level, "door", PlayEvent::Animate, "creak");
        addSound(level, "crate", PlayEvent::Animate, "scrape");
    };
    player.enter();
    AnimatedElement* door = player->part("door");
    Element* crate = player->element("crate");
    // Registering the sound is not motion, so the frames that follow have to stay silent.
    player->addMovementSound(crate, {});
    player.frames();
    EXPECT_THAT(Audio::startedEvents(), IsEmpty());

    door->current = 0.5f;
    Level::setPosition(crate, crate->position() + 0.01f);
    // The move happens once, yet the sound lasts as long as that sample is among the recent ones.
    // With one frame more it drops out and both sounds stop.
    player.frames(ANIMATION_SOUND_SAMPLE_COUNT - 1);
    EXPECT_TRUE(door->sounds.at(0).playing && player->movementSounds.at(0).playing);
    player.frames();
    EXPECT_FALSE(door->sounds.at(0).playing || player->movementSounds.at(0).playing);
    EXPECT_THAT(Audio::startedEvents(), ElementsAre("creak", "scrape"));

    player->play(door, 4);
    player.waitUntil([&] { return !door->playing; });
    // When playback ends the sound stops with it and does not wait for the samples to run out.
    EXPECT_FALSE(door->sounds.at(0).playing);
}

TEST(Elements, PositionsAndGlowArePackedByTruncation) {
    // 0.5 * 255 = 127.5 becomes 127, and 0.999 * 255 = 254.7 becomes 254; rounding would give 128
    // and 255.
    EXPECT_EQ(Level::currentToByte(0.5f), 127);
    EXPECT_EQ(Level::currentToByte(0.999f), 254);
    // A position above 1 is limited before it is packed, so 7 comes back as 1.
    EXPECT_EQ(Level::currentFromByte(Level::currentToByte(7)), 1);
    EXPECT_EQ(Level::animateToToShort(-1), -128);
    EXPECT_EQ(Level::animateToToShort(INFINITE), 0);
}

}  // namespace
}  // namespace tambrel
