/*
 * Feeds random touches, drags, keys and interruptions to a running game and counts what they lead
 * to. `playAtRandom` gathers starting points along the play-through, then begins round after round
 * at one of them and calls `Monkey::play`, which repeats `act` until its frames are used up.
 * Actions queue input and let time pass through `frames`, the one place where the monkey steps the
 * session. There the scene is checked after each step, and the new `Sight` is compared with the
 * last to update the tally. The same `sight_` sets the weights of the next choice.
 */
#include "dev/monkey.h"

#include <ostream>

#include "dev/aim.h"
#include "dev/play.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace tambrel::dev {
namespace {

using namespace InputEvents;

constexpr int FRAMES_OF_A_ROUND = 2000;
// Counted over a whole round and not from the last return, so several short absences that add up
// to this end it too.
constexpr int MOST_FRAMES_AWAY = 400;
// A round that begins in the middle of a puzzle has to play up to there, which takes longer than the round.
constexpr int ROUNDS_PER_LIVE_START = 12;
constexpr int ROUNDS_PER_LINE = 5;
// Also bounds the scatter in `onElement`, which uses the number of the try as its radius in
// pixels: 0 at first, 59 at last.
constexpr int AIMING_TRIES = 60;

constexpr std::array<Vec2i, 6> SCREEN_SIZES{
    {{720, 1280}, {1280, 720}, {405, 720}, {600, 600}, {900, 60}, {1, 1}}};
// Escape fills three places of five, so it is drawn three times as often as either arrow.
constexpr std::array KEYS{Key::Escape, Key::Escape, Key::Escape, Key::LeftArrow, Key::RightArrow};

// This looks at every object after every frame, so it asks once of all ten numbers: a product with zero is
// zero for a finite number and not a number for the rest.
bool hasFiniteTransform(const Object& object) {
    const Vec3 p = object.localPosition();
    const Quat r = object.localRotation();
    const Vec3 s = object.localScale();
    const float zero =
        p.x * 0 + p.y * 0 + p.z * 0 + r.x * 0 + r.y * 0 + r.z * 0 + r.w * 0 + s.x * 0 + s.y * 0 + s.z * 0;
    // One bad term spoils the whole sum, and not a number equals nothing, zero included. The check
    // needs strict floating-point arithmetic: with an option such as `-ffast-math` the products
    // may be folded to zero, and everything would pass.
    return zero == 0;
}

void requireFinite(const Scene& scene) {
    for (Object* root : scene.roots()) {
        root->walk([](const Object& object) {
            if (!hasFiniteTransform(object))
                throw std::runtime_error("the transform of " + object.path() + " is not finite");
        });
    }
}

void print(std::ostream& out, int levelId, const Monkey::Tally& tally) {
    out << "level" << levelId << ": " << tally.frames << " frames, " << tally.closeUps << " close-ups, "
        << tally.drags << " drags, " << tally.takes << " takes, " << tally.menus << " menus, " << tally.hints
        << " hints, " << tally.departures << " departures" << std::endl;
}

}  // namespace

// `tally_` runs on from round to round, so the end is reckoned from what it holds already. An
// action is not cut short at the end, and a round can overrun by the rest of its last one.
void Monkey::play(int frames) {
    const int end = tally_.frames + frames;
    // Taken before the first frame, so that a close-up or menu in which the round begins is not
    // counted as the monkey's doing.
    sight_ = look();
    framesAway_ = 0;
    Input::queue(Cancel{});
    while (tally_.frames < end && framesAway_ < MOST_FRAMES_AWAY) act();
    tally_.departures += framesAway_ >= MOST_FRAMES_AWAY;
}

// The standard distributions differ between libraries, and a seed must mean the same everywhere.
int Monkey::number(int least, int most) {
    // Both ends can come up: `number(-5, 5)` takes a remainder by 11, from 0 to 10, and adds -5.
    // `most` must not be less than `least`.
    return least + static_cast<int>(random_() % (most - least + 1));
}

Vec2 Monkey::offset(int pixels) {
    // Braces evaluate their parts from left to right, so x takes the first number and y the second
    // with every compiler. In a call with parentheses the order would be open, and a seed could
    // lead to different play.
    return Vec2{number(-pixels, pixels), number(-pixels, pixels)};
}

Vec2 Monkey::anywhere() {
    return Vec2{number(0, Screen::size().x), number(0, Screen::size().y)};
}

// Aims at the middle of a random element in view and scatters the point more widely with each try.
// It settles for a point where `pickAt` finds any element, perhaps another than the one aimed at,
// and falls back to anywhere if none is found.
Vec2 Monkey::onElement() {
    const Level* level = session_.findLevel();
    if (!level) return anywhere();

    std::vector<Vec2> inView;
    for (const Element* element : level->elements) {
        const Collider* collider = element->object()->get<Collider>();
        if (!collider || !element->isTouchable() || !collider->isLive()) continue;
        const Vec2 point = level->screenPointOf(collider->bounds().center());
        if (Rect{{}, Vec2{Screen::size()}}.contains(point)) inView.push_back(point);
    }
    for (int tries = 0; tries < AIMING_TRIES && !inView.empty(); ++tries) {
        const Vec2 middle = inView[random_() % inView.size()];
        const Vec2 point = middle + offset(tries);
        if (level->pickAt(point).element) return point;
    }
    return anywhere();
}

Vec2 Monkey::onControl() {
    std::vector<Selectable*> controls = Scenes::current()->all<Selectable>();
    std::erase_if(controls,
                  [](const Selectable* control) { return !control->isLive() || !control->isInteractable(); });
    // Each try draws from the full list again, so a control for which `aimAt` has no point may
    // come up more than once.
    for (int tries = 0; tries < AIMING_TRIES && !controls.empty(); ++tries) {
        if (const Aim aim = aimAt(*controls[random_() % controls.size()]->object()); aim.point)
            return *aim.point;
    }
    return anywhere();
}

void Monkey::act() {
    const struct {
        int weight;
        std::function<void()> action;
    } habits[]{
        {30, [this] { tap(onElement()); }},
        {sight_.closeUp ? 40 : 8, [this] { drag(); }},
        {sight_.isInMenu  ? 300
         : sight_.closeUp ? 3
                          : 8,
         [this] { tap(onControl()); }},
        {4, [this] { tap(anywhere()); }},
        {5, [this] { useItem(); }},
        {1, [this] { turnWheel(); }},
        {5, [this] { interrupt(); }},
        {10, [this] { frames(number(1, 70)); }},
    };
    // The weights are shares of their sum. Outside close-ups and menus they add up to 71, so 30
    // choices of 71 tap an element; in a menu without a close-up the sum is 363, and 300 of those
    // go to a control.
    int total = 0;
    for (const auto& habit : habits) total += habit.weight;
    int choice = number(1, total);
    // With the weights 30 and 8 in front, a choice of 38 falls to 8 and then to 0, which picks the
    // second habit. The choice is at least 1 and at most the total, so some habit is always
    // reached.
    for (const auto& habit : habits) {
        choice -= habit.weight;
        if (choice <= 0) return habit.action();
    }
}

void Monkey::tap(Vec2 point) {
    Input::queue(FingerDown{point});
    frames(number(1, 4));
    Input::queue(FingerUp{point});
    frames(number(1, 10));
}

void Monkey::drag() {
    const Vec2 from = oneIn(6) ? anywhere() : onElement();
    const Vec2 to = oneIn(3) ? onElement() : from + offset(oneIn(5) ? 1500 : 250);
    stroke(from, to, oneIn(4));
}

void Monkey::useItem() {
    const Level* level = session_.findLevel();
    // With nothing in the inventory the turn goes to an ordinary drag.
    if (!level || level->inventory.empty()) return drag();

    const Element* item = level->inventory[random_() % level->inventory.size()];
    const Vec2 from = aimAt(*item->itemImg->object()).point.value_or(Vec2{});
    stroke(from, onElement(), false);
}

// Straight to `to`, or once round it.
void Monkey::stroke(Vec2 from, Vec2 to, bool circles) {
    const int steps = number(1, 30);
    // Steps count from 1, so 0 stands for a stroke that is not interrupted.
    const int interruptedAt = oneIn(12) ? number(1, steps) : 0;
    const float turn = oneIn(2) ? 2 * PI : -2 * PI;
    Vec2 point = from;
    Input::queue(FingerDown{from});
    frames(number(1, 2));
    for (int step = 1; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        // The circle turns this arm about `to`. With `to` at (100, 100) and `from` at (150, 100)
        // the arm is (50, 0), a quarter turn leads to (100, 150), and the last step is back at
        // `from`.
        const Vec2 arm = from - to;
        point = circles ? to + arm * std::cos(turn * share) + Vec2{-arm.y, arm.x} * std::sin(turn * share)
                        : lerp(from, to, share);
        Input::queue(FingerMove{point});
        frames(1);
        if (step == interruptedAt) interrupt();
    }
    Input::queue(FingerUp{point});
    frames(number(1, 10));
}

// With fingers of its own, since the first may be in the middle of a drag.
void Monkey::pinch() {
    const Vec2 first = anywhere();
    const Vec2 second = anywhere();
    const int steps = number(1, 10);
    Input::queue(FingerDown{first, 1});
    Input::queue(FingerDown{second, 2});
    for (int step = 1; step <= steps; ++step) {
        frames(1);
        Input::queue(
            FingerMove{lerp(second, first, static_cast<float>(step) / static_cast<float>(steps)), 2});
    }
    Input::queue(FingerUp{first, 1});
    // This may be no frame at all, so that both fingers lift within the same one.
    frames(number(0, 3));
    Input::queue(FingerUp{first, 2});
    frames(1);
}

void Monkey::holdKey(Key key) {
    Input::queue(KeyDown{key});
    frames(number(1, 12));
    Input::queue(KeyUp{key});
    frames(1);
}

void Monkey::turnWheel() {
    Input::queue(Wheel{static_cast<float>(number(-5, 5))});
    frames(1);
}

// The last two numbers both lead to a key, which gives keys a third of the interruptions. The text
// is queued without a frame of its own and waits for the next step.
void Monkey::interrupt() {
    switch (number(0, 5)) {
        case 0: return pinch();
        case 1: return resize();
        case 2: return leaveAndReturn();
        case 3: return Input::queue(Text{"Mjau <b>\u732b"});
        default: return holdKey(KEYS[random_() % KEYS.size()]);
    }
}

// Frames are otherwise not drawn. A screen too small to play on does not stay.
void Monkey::resize() {
    const Vec2i size = SCREEN_SIZES[random_() % SCREEN_SIZES.size()];
    session_.runtime().resize(size);
    frames(number(1, 5));
    if (oneIn(4)) session_.runtime().draw();
    if (size.y < Screen::DEFAULT_SIZE.y / 4) session_.runtime().resize(session_.options().size);
}

void Monkey::leaveAndReturn() {
    // Focus goes first and returns last, so a pause lies within its loss. Half of the time only
    // the focus is lost.
    session_.runtime().setFocus(false);
    session_.runtime().setPaused(oneIn(2));
    frames(number(0, 5));
    session_.runtime().setPaused(false);
    session_.runtime().setFocus(true);
}

void Monkey::frames(int frameCount) {
    for (int i = 0; i < frameCount; ++i) {
        if (session_.runtime().hasQuit()) {
            // Ends the loop in `play`. What is left of the current action still queues its input,
            // but its calls of `frames` return at once.
            framesAway_ = MOST_FRAMES_AWAY;
            return;
        }
        session_.step();
        requireFinite(*Scenes::current());
        // The conditional yields the counter itself, so the increment lands on one of the two.
        ++(isAtHome() ? tally_.frames : framesAway_);
        count(look());
    }
}

bool Monkey::isAtHome() const {
    const Level* level = session_.findLevel();
    return level && level->levelId == session_.options().levelId;
}

Monkey::Sight Monkey::look() const {
    const Level* level = session_.findLevel();
    // Without a level the last sight stands, so a gap between scenes is not taken for a menu
    // closed or a close-up left.
    if (!level) return sight_;
    return {.closeUp = level->currentZoomCamera,
            .isDragging = level->focused && level->eventPressed && level->totalDrag > Level::TAP_DRAG_LIMIT,
            .takes = takesIn(*level),
            .isInMenu = level->isAnyMenuOpen(),
            .isInHint = level->isReplayInProgress()};
}

// Counts beginnings, not frames: a menu open for 50 frames adds one. Passing straight from one
// close-up to another counts, while leaving for none does not. Takes must rise by exactly one, so
// a larger jump or a fall adds nothing.
void Monkey::count(const Sight& now) {
    tally_.closeUps += now.closeUp && now.closeUp != sight_.closeUp;
    tally_.drags += now.isDragging && !sight_.isDragging;
    tally_.takes += now.takes == sight_.takes + 1;
    tally_.menus += now.isInMenu && !sight_.isInMenu;
    tally_.hints += now.isInHint && !sight_.isInHint;
    sight_ = now;
}

void playAtRandom(Session& session, int frames, std::ostream& out) {
    const SessionOptions& game = session.options();
    const Checkpoints checkpoints = findCheckpoints(session);
    // Apart from the monkey's generator, though with the same seed, so the numbers that the monkey
    // draws do not shift the choice of starts.
    std::mt19937 random(game.seed);
    Monkey monkey(session, game.seed);
    const Monkey::Tally& tally = monkey.tally();

    for (int round = 1; tally.frames < frames; ++round) {
        if (round % ROUNDS_PER_LIVE_START == 3) {
            // Rounds 3, 15, 27 and so on begin here. The number is compared before it is lowered,
            // so 0 stops after the first frame.
            int framesLeft = static_cast<int>(random() % checkpoints.frameCount);
            playUntil(session, [&] { return framesLeft-- == 0; });
        } else {
            session.startFrom(checkpoints.saves[random() % checkpoints.saves.size()]);
        }
        try {
            monkey.play(std::min(FRAMES_OF_A_ROUND, frames - tally.frames));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("in round " + std::to_string(round) + ", after " +
                                     std::to_string(tally.frames) + " frames of seed " +
                                     std::to_string(game.seed) + ", " + error.what());
        }
        if (round % ROUNDS_PER_LINE == 0 || tally.frames >= frames) print(out, game.levelId, tally);
    }
}

}  // namespace tambrel::dev
