/*
 * Steps a headless game frame by frame and feeds it finger and key events. A gesture queues its
 * events and then runs frames, so the game has already reacted when the call returns. Moving and
 * lifting go on from the last finger position and therefore need a press before them. Launching
 * and shutting down replace the runtime, the services and the static state together, while the
 * folders stay, which is how a save outlives a restart.
 */
#include "player.h"

#include "bare_interface.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "level/level_floor.h"
#include "services/services.h"
#include "services/social_platform.h"
#include "state/player_save_temp.h"

namespace tambrel {
namespace {

// An id that is missing here has no scene to load. Id 21, for example, is defined as "Level21".
constexpr std::array SCENE_IDS{
    8, 10, 15, 21, 5, 13, 18, 20, LevelOrder::MENU_LEVEL_ID, LevelOrder::SECRET_LEVEL_ID};

// Answers at once with success and notes what it is given. Two instances are made, one for each
// service, and both write to the lists of the same player, which therefore has to outlive them.
class ListeningServices : public GameServices, public AnalyticsService {
public:
    explicit ListeningServices(Player& player) : player_(player) {}

    void activate() override {}
    void authenticate(std::function<void(bool)> onAnswer) override { onAnswer(true); }
    void signOut() override {}
    bool isAuthenticated() const override { return true; }
    void reportProgress(const std::string& identifier, double) override {
        player_.achievements.push_back(identifier);
    }

    void holdStartUp() override {}
    void resumeStartUp() override {}
    void setEnabled(bool) override {}
    Result send(const std::string& eventName, const EventData& eventData) override {
        player_.events.emplace_back(eventName, eventData);
        return Result::Ok;
    }

private:
    Player& player_;
};

}  // namespace

Player::Player() {
    Folders::current().content = folders.root() / "content";
    Files::replace(Folders::current().content / "Languages/English.txt", asBytes("Name15,The fixture\n"),
                   Files::Sync::No);
    launch();
}

Player::~Player() {
    shutDown();
}

void Player::launch() {
    runtime.emplace();
    SocialPlatform::use(std::make_unique<ListeningServices>(*this));
    Analytics::use(std::make_unique<ListeningServices>(*this));
    for (const int id : SCENE_IDS) {
        // The script is read when a scene is built, so one set after construction still counts.
        // The function refers to this very player, which must not change its address.
        Scenes::define("Level" + std::to_string(id),
                       [this, id](Scene& scene) { FixtureLevel::build(scene, id, script); });
    }
}

void Player::shutDown() {
    // The runtime goes first, while the save and the services are still there. The statics outlive
    // it and would otherwise pass into the next launch.
    runtime.reset();
    PlayerSave::reset();
    PlayerSaveTemp::reset();
    resetServices();
    resetLevelStatics();
}

void Player::relaunch() {
    // The one difference from `crash`: the game is told of its end and can act on it.
    runtime->quit();
    crash();
}

void Player::crash() {
    shutDown();
    launch();
}

// Works before a level has run, as `init` provides the save. The reference does not hold beyond a
// crash or relaunch.
PlayerSave& Player::save() {
    PlayerSave::init();
    return *PlayerSave::current;
}

FixtureLevel& Player::level() const {
    return *Scenes::current()->all<FixtureLevel>().at(0);
}

void Player::load(int id) {
    Level::levelParams.runFromMenu = true;
    Level::loadLevel(id);
    frames(2);
}

void Player::enter(int id) {
    load(id);
    // Tells the reason at once, instead of waiting for a title card that would not fade.
    if (!level().hasStarted) throw std::runtime_error("The level did not start: " + log.problems.back());
    waitUntil([this] { return level().topUI->Fader->color.a == 0; });
    wait(1);
}

void Player::frames(int count) {
    for (int i = 0; i < count; ++i) runtime->step();
}

// Rounds to whole frames, so less than half a frame runs none.
void Player::wait(float seconds) {
    frames(roundToInt(seconds / Runtime::FRAME_TIME));
}

void Player::waitUntil(const std::function<bool()>& condition, float timeLimit) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (float waited = 0; !condition(); waited += Runtime::FRAME_TIME) {
        if (waited > timeLimit) throw std::runtime_error("Waited in vain");
        frames();
    }
}

Vec2 Player::pointOf(std::string_view element) const {
    return level().screenPointOf(level().element(element)->position());
}

Vec2 Player::pointOf(const Component* control) const {
    return centreOf(control);
}

void Player::press(Vec2 point) {
    Input::queue(InputEvents::FingerDown{finger_ = point});
    frames();
}

void Player::moveTo(Vec2 point, int steps) {
    // Kept apart because `finger_` changes with each step. Ten steps visit a tenth, two tenths and
    // so on, and the last lands on the target.
    const Vec2 from = finger_;
    for (int step = 1; step <= steps; ++step) {
        finger_ = lerp(from, point, static_cast<float>(step) / steps);
        Input::queue(InputEvents::FingerMove{finger_});
        frames();
    }
}

void Player::release() {
    Input::queue(InputEvents::FingerUp{finger_});
    frames();
}

void Player::tap(Vec2 point) {
    press(point);
    release();
}

void Player::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    // A part is grabbed where the finger is in the frame after it came down.
    frames();
    moveTo(to, steps);
    release();
}

void Player::pinch(float pixels) {
    const Vec2 middle = Vec2{Screen::size()} / 2.0f;
    const Vec2 apart = middle + Vec2{pixels + 10, 0};
    // Queued without a frame of its own, so that both fingers come down in the frame that `press`
    // runs. For 200 pixels the gap goes from 210 to 10, so the fingers do not meet.
    Input::queue(InputEvents::FingerDown{apart, 1});
    press(middle);
    moveTo(middle + Vec2{pixels, 0});
    Input::queue(InputEvents::FingerUp{apart, 1});
    release();
    frames();
}

void Player::holdBackKey(int frameCount) {
    Input::queue(InputEvents::KeyDown{Key::Escape});
    frames(frameCount);
    // The key counts as held for `frameCount` frames, and its release gets a frame of its own.
    Input::queue(InputEvents::KeyUp{Key::Escape});
    frames();
}

void Player::zoomInto(std::string_view area) {
    tap(area);
    waitUntil([this] { return level().hasArrivedAtZoom(); });
    wait(1);
}

void Player::zoomOut() {
    tap(level().gameUI->NormalMode_Back);
    wait(3);
}

void Player::use(std::string_view item, std::string_view place) {
    drag(pointOf(level().element(item)->itemImg), pointOf(place));
}

}  // namespace tambrel
