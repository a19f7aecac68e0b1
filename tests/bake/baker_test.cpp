/*
 * Bakes short Lua scene scripts in a scratch folder and reads the results back through the engine,
 * so that what the baker writes and what the game loads are checked against each other. The folder
 * that bakes write to is also the engine's content folder, which is how scenes, animations and
 * text files are found straight after a bake. A fault in a script comes out of the bake as a
 * std::runtime_error, while a fault in a baked scene shows up in the captured log when it is
 * loaded. A scene must therefore be baked before it is loaded, and the log is looked at after the
 * load.
 */
#include "bake/baker.h"

#include <gmock/gmock.h>

#include <ranges>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/core/resources.h"
#include "engine/physics/physics.h"
#include "engine/platform/runtime.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "level/elements/animation_system.h"
#include "support/log_capture.h"

namespace tambrel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A component with one reference and one list, which lets a script's add() be checked for both
// kinds of value.
struct Keeper : Component {
    Object* friendOf = nullptr;
    std::vector<float> numbers;

    // These names are the keys that a script's add() table must use. A key that matches neither,
    // such as 'numbres' below, is reported when the scene is loaded and not when it is baked.
    void describe(Fields& fields) override {
        fields("friendOf", friendOf);
        fields("numbers", numbers);
    }
};

// Bakes small scenes over a binding of a door with a knob, and loads them as the game does.
class Baker : public testing::Test {
protected:
    Baker() {
        Folders::current().content = output;
        // The A entry binds the door as animated and the E entry binds the knob, a child of the
        // door, as not animated. Tests that need other objects overwrite this file before they
        // bake.
        write(sources / "bindings.txt",
              "A \"house/door#collisionBox\"\nE \"house/door#collisionBox/knob\"\n");
        std::filesystem::create_directory_symlink(KIT_FOLDER, sources / "kit");
        Scenes::componentTypes().add<Keeper>("Keeper");
    }

    static void write(const std::filesystem::path& path, std::string_view text) {
        Files::replace(path, asBytes(text), Files::Sync::No);
    }

    // `lines` begin at line 2.
    void bake(const std::string& name, const std::string& lines) {
        // The script's file name gives the scene its name with a capital first letter: "good" is
        // written as good.lua and baked to scenes/Good.glb, so it is loaded as "Good".
        const auto script = sources / (name + ".lua");
        write(
            script,
            R"(root "Root":bind(require "native".bindings(baking.sources .. "/bindings.txt"), "bindings.txt"))"
            "\n" +
                lines);
        bake::bakeScene({script, sources, output});
    }

    void load(const char* name) {
        // One frame is run after the request, and the tests look at the current scene and at the
        // log only after that frame.
        Scenes::load(name);
        runtime.step();
    }

    // This must stay the first member, because the two paths below are built from it and members
    // are initialised in the order of their declaration.
    ScratchFolders folders;
    // A checkout may lie below a folder that is named like the kit's.
    std::filesystem::path sources = folders.root() / "kit/content";
    std::filesystem::path output = folders.root() / "baked";
    // Declared before the runtime, so the capture is in place while the runtime starts and is
    // still there while it shuts down.
    LogCapture log;
    Runtime runtime;
};

// Places are given in the world, not relative to the parent: the knob is a child of the turned
// door and still ends at (1, 2.5, 2.5). The house is turned by 30 degrees so that a mix-up of the
// two would show.
constexpr const char* GOOD_SCENE = R"(
    node "house":place(at(5, 0, 0, 30))
    local door = node "door":place(at(1, 2, 3, 90)):dress(block(0.2, 1, 0.2, 0):move(0.5, 0, 0):paint(0xFF0000))
    door:collideExactly():animate { move = { 0, 0, 2 }, turn = { 0, 90, 0 }, time = 4 }
    node "knob":place(at(1, 2.5, 2.5)):add("Keeper", { friendOf = door, numbers = { 1, 2.5 } })
)";

TEST_F(Baker, WhatIsPlacedModelledAndAnimatedArrivesUnmirrored) {
    bake("good", GOOD_SCENE);
    load("Good");
    ASSERT_THAT(log.problems, ElementsAre());
    Scene& scene = *Scenes::current();
    Object* door = scene.find("door#collisionBox");

    EXPECT_LT(glm::distance(scene.find("knob")->position(), Vec3(1, 2.5f, 2.5f)), 1e-5f);
    EXPECT_EQ(scene.find("knob")->get<Keeper>()->friendOf, door);
    EXPECT_THAT(scene.find("knob")->get<Keeper>()->numbers, ElementsAre(1, 2.5f));
    EXPECT_EQ(door->get<MeshRenderer>()->mesh->vertices[0].color, Vec4(1, 0, 0, 1));
    // A mesh is hit only on its front, so this finds a wrong winding as well as a wrong side.
    const auto hit = Physics::raycast(scene, {{1, 9, 2.5f}, -UP});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 3, 1e-4f);

    const auto animations = AnimationSystem::loadAnimationFromBytes(*Resources::loadBytes("Animations/Good"));
    // Time 4 is the end of the timeline. The door faces +x at the start, so its move of 2 along
    // its own z axis leads from (1, 2, 3) to (3, 2, 3), and a further quarter turn leaves it
    // facing backwards.
    AnimationSystem::animateTransform(animations, door, 4, "door#collisionBox", AnimationClamp::Clamp);
    EXPECT_LT(glm::distance(door->position(), Vec3(3, 2, 3)), 1e-4f);
    EXPECT_LT(glm::distance(door->forward(), -FORWARD), 1e-4f);
}

TEST_F(Baker, RefusesWithFileLineAndObject) {
    const std::string still = "still 'door'\n";
    // An empty script has no line to blame, so its complaint points at the binding list. The pose
    // function gives x = 1 at t = 0 while the door rests at 0, and the scale is changed after the
    // timeline was made, so both break the rule that a timeline starts at the rest pose.
    const std::pair<std::string, const char*> cases[]{
        {"", "bindings.txt:1: 'door#collisionBox' is bound as animated but has no timeline"},
        {"node 'window'", "bad.lua:2: 'window' is not bound"},
        {still + "node 'knob':animate()", "bad.lua:3: 'knob' has a timeline but is not bound as animated"},
        {"node 'door':animate { pose = function(t) return at(1 + t, 0, 0) end }",
         "bad.lua:2: 'door#collisionBox' has a timeline that does not start at its rest pose"},
        {still + "node 'door'.scale = 2",
         "bad.lua:3: 'door#collisionBox' has a timeline that does not start"},
        {still + "sprite 'moo'", "bad.lua:3: unknown sprite 'Sprites/moo'"},
        {still + "node 'knob':sound('Play', 'mech/moo')",
         "bad.lua:3: 'knob' names the unknown sound 'event:/mech/moo'"},
        {still + "node 'knob':add('Image', { sprite = 'Sprites/moo' })",
         "bad.lua:3: 'knob' names the unknown sprite"},
        {still + "node 'knob':add('Label', { text = '%Moo%' })",
         "bad.lua:3: 'knob' names the unknown text key"},
        {still + "node 'knob':dress(sphere(1))", "bad.lua:3: 'knob' has faces without paint"},
    };
    for (const auto& [lines, complaint] : cases) {
        EXPECT_THAT([&] { bake("bad", lines); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
    // A refused bake must not leave a scene behind that the game could load.
    EXPECT_FALSE(Scenes::exists("Bad"));
}

TEST_F(Baker, RefusesNamesakesThatOneTimelineCannotServe) {
    // Both objects are called "door", and a timeline is looked up by the object's name, so the two
    // have to share one.
    write(sources / "bindings.txt", "A \"house/door\"\nA \"shed/door\"\n");
    const auto refusal = [](const char* text) {
        return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text));
    };

    // One timeline is enough for both doors as long as they rest in the same pose, so this bake
    // must pass. The next ones fail because a second timeline is asked for, or because the shed's
    // door rests at x = 1 while the shared timeline starts at 0.
    bake("twins", "still 'house/door'");
    EXPECT_THAT([&] { bake("twins", "still('house/door', 'shed/door')"); }, refusal("a second timeline"));
    EXPECT_THAT([&] { bake("twins", "still 'house/door'\nnode 'shed/door':place(at(1, 0, 0))"); },
                refusal("twins.lua:3: 'door' has a timeline that does not start at its rest pose"));
}

// A name that two objects share is a field of each one's path, and so is the array that it would join.
TEST_F(Baker, GathersAnArrayAsTheBindingDoes) {
    // The two objects named post1 become the fields house_post1 and shed_post1, so they leave
    // postList and form an array each. The other two stay in postList.
    write(sources / "bindings.txt",
          "E \"house/post1\"\nE \"house/post10\"\nE \"house/post9\"\nE \"shed/post1\"\n");
    bake("posts", R"(
        local function paths(array)
          return table.concat(each(nodes(array), function(post) return post.parent.name .. "/" .. post.name end), " ")
        end
        baking.files["arrays.txt"] = paths "postList" .. "; " .. paths "house_postList" .. "; " .. paths "shed_postList"
    )");
    // Numbers are compared as numbers, so 9 comes before 10, although the list names post10 first
    // and text order would agree with it.
    EXPECT_EQ(*Resources::loadText("arrays.txt", ""), "house/post9 house/post10; house/post1; shed/post1");
    EXPECT_THAT(
        [&] { bake("posts", "nodes 'hutList'"); },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("posts.lua:2: 'hutList' is not a bound array")));
}

// Lua's own order would change from one bake to the next, and with it whatever a loop made in that order.
TEST_F(Baker, WalksTheKeysOfATableInOrder) {
    // The keys are written neither in the order of the alphabet nor in that of their values, so
    // only a walk in key order can give "abcdef".
    bake("keys", R"(
        still "door"
        local keys = {}
        for key in pairs { d = 1, b = 2, f = 3, a = 4, e = 5, c = 6 } do keys[#keys + 1] = key end
        baking.files["keys.txt"] = table.concat(keys)
    )");
    EXPECT_EQ(*Resources::loadText("keys.txt", ""), "abcdef");
}

// The world round each level is drawn from a stream of its own, and the diorama after it from the scene's.
TEST_F(Baker, ChancesOfASeedAreTheirOwnAndLeaveTheScenesStreamAlone) {
    // Each round of the loop adds two lines: the draws made under the seed, then the next draw
    // from the scene's own stream. The last line is what that stream gives after one math.random()
    // and one math.random(1000) of its own, so the scene's stream must stand just where it would
    // if those two draws had come from it.
    bake("chances", R"(
        still "door"
        local drawn = {}
        for _, seed in ipairs { 5, 5, 6 } do
          math.randomseed(1)
          withChancesOf(seed, function() drawn[#drawn + 1] = ("%.17g %d"):format(math.random(), math.random(1000)) end)
          drawn[#drawn + 1] = ("%.17g"):format(math.random())
        end
        math.randomseed(1)
        math.random()
        math.random(1000)
        drawn[#drawn + 1] = ("%.17g"):format(math.random())
        baking.files["chances.txt"] = table.concat(drawn, "\n")
    )");
    const std::string text = *Resources::loadText("chances.txt", "");
    std::vector<std::string> lines;
    for (const auto line : std::views::split(text, '\n')) lines.emplace_back(line.begin(), line.end());
    // Three rounds of two lines and the closing one make 7. The count is asserted because the
    // lines are read by index below.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], lines[2]);
    EXPECT_NE(lines[0], lines[4]);
    EXPECT_THAT((std::vector{lines[1], lines[3], lines[5]}), testing::Each(lines[6]));
}

TEST_F(Baker, AShiftKeepsToTheWorldsAxesAfterATurn) {
    bake("late", "node 'door':animate { turn = { 0, 90, 0 } }:animate { shift = { 1, 0, 0 } }");
    load("Late");
    Object* door = Scenes::current()->find("door#collisionBox");

    const auto animations = AnimationSystem::loadAnimationFromBytes(*Resources::loadBytes("Animations/Late"));
    AnimationSystem::animateTransform(animations, door, 2, door->name, AnimationClamp::Clamp);
    // A shift along the door's turned axes would end at (0, 0, -1) instead, since the quarter turn
    // carries its x axis to the world's -z.
    EXPECT_LT(glm::distance(door->position(), RIGHT), 1e-4f);
}

TEST_F(Baker, TellsTheBuildWhatItReadWhereItFoundNothingAndWhatItWrote) {
    // The piece lies in a folder named like the script and has a space in its name, which the rule
    // must escape with a backslash for make. The unused piece beside it is never required and must
    // stay out of the rule.
    write(sources / "listed/a piece.lua", "still 'door'");
    write(sources / "listed/unused.lua", "");
    write(sources / "art/marks/cat.svg", "");
    ::setenv("TAMBREL_DEPFILE", (output / "rule").c_str(), 1);
    ::setenv("TAMBREL_WRITTEN", (output / "written").c_str(), 1);
    // There is no art for 'eras/future', nor a folder for it. The rule then names art/eras, the
    // first part of the path that is not there, so that a later appearance of it can set off a new
    // bake.
    bake("listed", "require 'a piece'\nsprite 'marks/cat'\nrequire('kit.inputs').hasArt 'eras/future'");
    ::unsetenv("TAMBREL_DEPFILE");
    ::unsetenv("TAMBREL_WRITTEN");

    EXPECT_THAT(
        *Resources::loadText("rule", ""),
        AllOf(HasSubstr("/Listed.glb: "), HasSubstr("/listed.lua"), HasSubstr("/listed/a\\ piece.lua"),
              HasSubstr("/kit/shapes.lua"), HasSubstr("/art/marks/cat.svg"), HasSubstr("/art/eras "),
              testing::Not(HasSubstr("unused"))));
    EXPECT_EQ(*Resources::loadText("written", ""), "Animations/Listed.bytes\nscenes/Listed.glb\n");
}

TEST_F(Baker, ASceneThatCannotLoadSaysWhyAndLeavesTheCurrentOneRunning) {
    bake("good", GOOD_SCENE);
    // These three scenes bake without complaint. Whether a reference is set, a field exists or a
    // component class is known comes out on loading, and the message still names the line of the
    // script.
    bake("unset", "still 'door'\nnode 'knob':add('Keeper')");
    bake("slip", "still 'door'\nnode 'knob':add('Keeper', { friendOf = node 'door', numbres = { 1 } })");
    bake("stranger", "still 'door'\nnode 'knob':add('Stranger')");
    const Bytes whole = *Files::read(output / "scenes/Good.glb");
    // Without its last 40 bytes the file still begins like a good scene but ends too early.
    Files::replace(output / "scenes/Cut.glb", ByteSpan(whole).first(whole.size() - 40));

    load("Good");
    const Scene* good = Scenes::current();
    for (const char* name : {"Missing", "Cut", "Unset", "Slip", "Stranger"}) load(name);

    EXPECT_EQ(Scenes::current(), good);
    // Exactly one problem for each failed load, in the order of the loads. The good scene adds
    // none.
    EXPECT_THAT(log.problems,
                ElementsAre(HasSubstr("'Missing'"), HasSubstr("'Cut'"),
                            HasSubstr("unset.lua:3: 'knob' Keeper.friendOf: the reference is not set"),
                            AllOf(HasSubstr("slip.lua:3"), HasSubstr("no field 'numbres'")),
                            HasSubstr("stranger.lua:3: 'knob' Stranger: there is no such component class")));
}

// The game reads its first scene while its window opens, which begins with an unload.
TEST_F(Baker, AFileReadAheadServesOneLoadOfItsNameEvenAfterAnUnload) {
    bake("good", GOOD_SCENE);
    Scenes::readAhead("Good");
    Scenes::unload();
    // Long enough to read so small a file many times over.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // With the file gone, the first load can succeed only from what was read ahead. The second
    // finds that used up and has to report the missing file.
    std::filesystem::remove(output / "scenes/Good.glb");

    load("Good");
    ASSERT_NE(Scenes::current(), nullptr);
    EXPECT_EQ(Scenes::current()->name(), "Good");
    EXPECT_THAT(log.problems, IsEmpty());

    load("Good");
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("'Good'")));
}

TEST_F(Baker, ABackgroundLoadStopsAtNineTenthsUntilItMayGoOn) {
    bake("good", GOOD_SCENE);
    const auto load = Scenes::loadInBackground("Good");
    load->allowSceneActivation = false;
    // The frames are at least a millisecond apart, so the background read gets five seconds or
    // more before the test gives up.
    for (int frame = 0; frame < 5000 && load->progress < 0.9f; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        runtime.step();
    }
    // One frame more shows that the load really waits at 0.9 and was not merely passing through
    // it.
    runtime.step();
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Scenes::current(), nullptr);

    load->allowSceneActivation = true;
    runtime.step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::current()->name(), "Good");
}

}  // namespace
}  // namespace tambrel
