#pragma once

#include <random>

#include "dev/session.h"
#include "engine/input/key.h"

namespace tambrel::dev {

/// A player without a plan. It prefers what answers a finger, so that it gets into close-ups, puzzles and
/// menus, and it does not wait for anything to end. After every frame it throws if a transform is not finite.
class Monkey {
public:
    /// What its input has led to.
    struct Tally {
        int frames = 0;
        int closeUps = 0;
        int drags = 0;
        int takes = 0;
        int menus = 0;
        int hints = 0;
        /// Out of the session's own scene, or out of the game.
        int departures = 0;
    };

    Monkey(Session& session, std::uint32_t seed) : session_(session), random_(seed) {}

    /// Plays the running game for about that many frames, or until soon after it has left the session's
    /// scene. Only frames in that scene are counted.
    void play(int frames);
    const Tally& tally() const { return tally_; }

private:
    struct Sight {
        const Element* closeUp = nullptr;
        bool isDragging = false;
        std::size_t takes = 0;
        bool isInMenu = false;
        bool isInHint = false;
    };

    int number(int least, int most);
    bool oneIn(int chances) { return number(1, chances) == 1; }
    Vec2 offset(int pixels);
    Vec2 anywhere();
    Vec2 onElement();
    Vec2 onControl();

    void act();
    void tap(Vec2 point);
    void drag();
    void useItem();
    void stroke(Vec2 from, Vec2 to, bool circles);
    void pinch();
    void holdKey(Key key);
    void turnWheel();
    void interrupt();
    void resize();
    void leaveAndReturn();

    void frames(int frameCount);
    bool isAtHome() const;
    Sight look() const;
    void count(const Sight& now);

    Session& session_;
    std::mt19937 random_;
    Tally tally_;
    Sight sight_;
    int framesAway_ = 0;
};

/// Lets a monkey play that many frames, in rounds that begin all along the level's play-through. Prints its
/// tally now and then.
void playAtRandom(Session& session, int frames, std::ostream& out);

}  // namespace tambrel::dev
