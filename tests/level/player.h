#pragma once

#include "engine/core/folders.h"
#include "engine/platform/runtime.h"
#include "fixture_level.h"
#include "services/analytics.h"
#include "support/log_capture.h"

namespace tambrel {

/// Plays the fixture level in a headless game with folders of its own, through the input that a finger uses.
/// Every id of the fixture's catalogue, the hub's and the secret level's included, is a scene of that level.
class Player {
public:
    Player();
    Player(const Player&) = delete;
    ~Player();

    /// Read whenever a scene is made.
    FixtureLevel::Script script;

    /// The main save, which a test may also set up before it enters a level.
    PlayerSave& save();
    /// The level that is running; another one after every scene load.
    FixtureLevel& level() const;
    FixtureLevel* operator->() const { return &level(); }

    /// Loads a level as the hub does, and runs its first frame.
    void load(int id = FixtureLevel::ID);
    /// The same, and waits for the title card to pass.
    void enter(int id = FixtureLevel::ID);
    /// Ends the game, by quitting or without warning, and starts it again with nothing in memory and no
    /// scene.
    void relaunch();
    void crash();

    void frames(int count = 1);
    void wait(float seconds);
    /// Runs frames until `condition` holds. Throws when it does not come to that.
    void waitUntil(const std::function<bool()>& condition, float timeLimit = 10);

    /// The screen point of an element by its name, or of an interface object.
    Vec2 pointOf(std::string_view element) const;
    Vec2 pointOf(const Component* control) const;

    /// These run the frames in which the finger comes down, moves in a straight line, and lifts.
    void press(Vec2 point);
    void moveTo(Vec2 point, int steps = 10);
    void release();
    void tap(Vec2 point);
    void tap(std::string_view element) { tap(pointOf(element)); }
    void tap(const Component* control) { tap(pointOf(control)); }
    void drag(Vec2 from, Vec2 to, int steps = 10);
    /// Two fingers that close by this many pixels.
    void pinch(float pixels);
    void holdBackKey(int frameCount = 1);

    /// Taps the area and waits until the camera is there.
    void zoomInto(std::string_view area);
    /// Taps Back and waits until the orbit has settled.
    void zoomOut();
    /// Drags an item from the bar onto a place.
    void use(std::string_view item, std::string_view place);

    ScratchFolders folders;
    LogCapture log;
    std::optional<Runtime> runtime;
    /// What reached the services, in order: the names of achievements, and analytics events.
    std::vector<std::string> achievements;
    std::vector<std::pair<std::string, EventData>> events;

private:
    void launch();
    void shutDown();

    Vec2 finger_{};
};

}  // namespace tambrel
