#pragma once

#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "level/elements/element_flags.h"
#include "level/level.h"

// What every level script says again and again. `Level8` shows it in use.
//
// A script sets its level up in `init` and then runs one small method a puzzle in every frame. Puzzles know
// of each other only through their elements' flags and positions, which snapshots keep: a cat that is
// usable, say, is what marks its puzzle as solved.

namespace tambrel {

/// For `registerHotspots`.
inline constexpr bool CIRCULAR = true;

/// Whether part i is on detent `code[i]`, for every part. A finger may still be holding one there.
bool restOn(AnimatedElements parts, std::span<const int> code);

/// Whether every part is on that one detent, as the rings of a picture that is whole at 0.
bool allRestOn(AnimatedElements parts, int detent);

/// Call it every frame: a view that only served to reach a cat, a postcard or an item shuts once that is
/// gone. Once is not enough, because leaving a view makes its area usable again.
void closeOnceTaken(Element* zoomArea, const Element* prize);

/// The same for a view that is to be no longer shown at all once its prize is gone.
void hideOnceTaken(Element* zoomArea, const Element* prize);

/// Whether a restored value lies within `least`…`most`, both included, and so may stand for what `init` gave.
constexpr bool isWithin(int value, int least, int most) {
    return value >= least && value <= most;
}

/// How far the part has moved since the end of the last frame, as this frame's drag or turn took it.
float stepThisFrame(const AnimatedElement* part);

/// The same for a circular part, where a step across its seam between 1 and 0 is no turn and gives 0.
float turnThisFrame(const AnimatedElement* part);

/// Toward `target` at `speed` a second. It neither wraps nor clamps, so a part can pass an end for its puzzle
/// to notice.
void approach(AnimatedElement* part, float target, float speed = 1);

struct ZoomView {
    Element* area;
    Element* camera;
};

/// The base of a script: its generated binding, and the idioms that need the controller.
///
/// A name declared here would hide a bound field of that name from the script, so keep to verbs. The other
/// way round, a field may hide a member of `Level`, which is why these are spelt in full.
template <std::derived_from<Level> Binding>
class LevelScript : public Binding {
protected:
    /// Quests without preferences, in the order of their hints.
    void registerQuests(std::initializer_list<const char*> names) {
        for (const char* name : names) Level::registerQuest(name);
    }

    /// The usual three quests of a puzzle: to open its close-up, to solve it there, and to take its cat.
    void registerPuzzleQuests(Element* camera, const char* puzzle, const char* cat) {
        Level::registerQuest(std::string(camera->untaggedName()));
        Level::registerQuest(puzzle, {camera});
        Level::registerQuest(cat);
    }

    /// The order is part of the save format.
    void registerZoomAreas(std::initializer_list<ZoomView> views) {
        for (const auto& [area, camera] : views) Level::registerZoomArea(area, camera);
    }

    /// Whether that close-up is open. AR mode has none, and there every view counts as open.
    bool isInView(const Element* zoomArea) const {
        return Level::currentZoomElement == zoomArea || Level::inArMode();
    }

    /// Whether one of these close-ups is open, with no allowance for AR mode.
    bool isZoomedTo(Elements zoomAreas) const { return zoomAreas.contains(Level::currentZoomElement); }

    /// The finger leaves the element in this frame, after a tap or a drag.
    bool isReleased(const Element* element) const {
        return Level::currentEvent == InteractionEvent::Up && Level::focused == element;
    }

    /// The finger leaves the element in this frame, and has hardly moved.
    bool isTapped(const Element* element) const { return Level::isTap() && Level::focused == element; }

    /// For a toy that works once: true on the tap, which hides the click area for good.
    bool spendTap(Element* clickArea) {
        if (!isTapped(clickArea) || !clickArea->visible) return false;
        clickArea->visible = false;
        return true;
    }

    /// For a prop that plays once: a tap from rest plays it, and it takes no further touch.
    void playOnceOnTap(AnimatedElement* toy, float speed = 1) {
        if (!isTapped(toy) || toy->current != 0) return;
        Level::play(toy, speed);
        toy->usable = false;
    }

    /// For props that each play once, such as the planks that fall: the one tapped plays, and takes no
    /// further touch.
    void playEachOnceOnTap(AnimatedElements toys, float speed = 1) {
        for (auto* toy : toys) {
            if (!isTapped(toy) || !toy->usable) continue;
            Level::play(toy, speed);
            toy->usable = false;
        }
    }

    /// For shutters that rest at 1: a tap plays them again from the start, once the first has come to rest.
    void swingOnTap(const Element* clickArea, AnimatedElements leaves, float speed = 1) {
        if (!isTapped(clickArea) || leaves[0]->current != 1) return;
        for (auto* leaf : leaves) Level::play(leaf, speed);
        setCurrents(leaves, 0);
    }

    void lightTorchOnTap(const Element* clickArea, ParticleSystem* fire) {
        if (!isTapped(clickArea) || !clickArea->visible) return;
        fire->play();
        Audio::playOneShot(Level::shared->bakljaZvuk);
    }

    /// A postcard that `init` made unusable lies behind `cover`, which plays open when it is let go.
    void uncoverOnRelease(AnimatedElement* cover, Element* postcard) {
        if (!isReleased(cover) || !cover->usable) return;
        postcard->usable = true;
        cover->usable = false;
        Level::play(cover);
    }

    /// The same behind a sliding `cover`, which opens once it is let go beyond `snap`.
    void uncoverOnSlide(AnimatedElement* cover, Element* postcard, float snap) {
        Level::dragLinear(cover);
        if (cover->current <= snap || Level::focused == cover) return;
        postcard->usable = true;
        cover->usable = false;
        Level::play(cover);
    }
};

}  // namespace tambrel
