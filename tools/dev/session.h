#pragma once

#include "engine/core/bytes.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/platform/runtime.h"
#include "level/level.h"

namespace tambrel::dev {

struct SessionOptions {
    int levelId = 0;
    bool kids = false;
    std::uint32_t seed = 1;
    int fps = 60;
    GraphicsQualityLevel quality = GraphicsQualityLevel::Medium;
    SystemLanguage language = SystemLanguage::English;
    Vec2i size = Screen::DEFAULT_SIZE;
    /// An error whose text holds this does not count as something going wrong.
    std::optional<std::string> toleratedError;
    /// Headless without one.
    std::optional<WindowOptions> window;
    /// With the hub's id: the game stays in the boot scene, with the hub read behind it and held back.
    bool staysInBoot = false;
};

/// What lies in a data folder, by name.
using SavedFiles = std::map<std::string, Bytes>;

/// The game as one player has it: a scratch data folder, and the program started in it any number of times.
/// Whatever goes wrong is thrown as a `std::runtime_error`, a warning in the log included.
class Session {
public:
    explicit Session(SessionOptions options);
    ~Session();

    const SessionOptions& options() const { return options_; }

    /// Starts the game in a new data folder. A level opens as if from the hub, and the hub by way of the
    /// first scene. `prepare` may change the save that the game finds, and `arrival` is what a level would
    /// have asked of the hub.
    void start(const std::function<void(PlayerSave&)>& prepare = {}, LevelParams arrival = {});
    /// Quits, and starts again from the files on disk as Continue would.
    void reopen();
    /// Starts the game in a new data folder that holds these files.
    void startFrom(const SavedFiles& files);

    void step();
    void wait(float seconds);
    /// Until the level takes touches and its camera is at rest, or for ten seconds. A boot that stays is
    /// settled from the start.
    void settle();
    float frameTime() const { return 1.0f / static_cast<float>(options_.fps); }
    /// Called after every frame.
    std::function<void()> afterFrame;

    Runtime& runtime() { return *runtime_; }
    /// None while a scene without a started level runs.
    Level* findLevel() const;
    Level& level() const;
    /// Where the scene file puts the element on its parent, whatever a script has done with it since.
    Vec3 homeOf(const Element& element) const;
    bool isCameraAtRest() const;
    /// Whether, besides the camera, no element has moved or been set playing to an end, and no tween has run
    /// that ends, for a moment. What plays for ever, such as a cat's sway, does not count.
    bool isSceneAtRest() const;
    /// The scene camera's picture, without the interface.
    Bitmap photograph() const;

private:
    void moveToNewFolders();
    void launch(LevelParams arrival = {});
    void awaitHub();
    void holdBoot();
    void noteHomes();
    void watchCamera();
    void watchMotion();
    void throwProblems();

    SessionOptions options_;
    std::optional<ScratchFolders> folders_;
    std::optional<Runtime> runtime_;
    std::string problems_;
    LogListener listener_;
    std::map<const Object*, std::pair<const Object*, Vec3>> homes_;
    Pose cameraPose_;
    float cameraRest_ = 0;
    const Level* watchedLevel_ = nullptr;
    /// Each element's split and `current` in the last frame, by its place in `Level::elements`.
    std::vector<std::pair<int, float>> poses_;
    float sceneRest_ = 0;
    /// The scene camera's offset from the close-up's own, and how long it has held.
    Pose followingLag_;
    float followingRest_ = 0;
};

/// The files of the data folder as they are now.
SavedFiles savedFiles(const std::filesystem::path& folder = Folders::current().data);

/// The cats and postcards that the player has, and the items taken in this visit.
std::size_t takesIn(const Level& level);

/// An element by its name without tags, or by "parent/name" where several share it. Throws for an unknown
/// name, and offers similar ones.
Element& elementNamed(const Level& level, std::string_view name);

/// Degrees round the model as scenes count them: from yaw 0 the camera looks along +z.
float yawOfOrbit(float angle);
float orbitOfYaw(float yaw);

}  // namespace tambrel::dev
