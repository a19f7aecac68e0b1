#pragma once

#include <filesystem>
#include <span>

#include "engine/math/geometry.h"
#include "engine/scene/scene.h"
#include "level/ar/ar_state.h"
#include "level/camera/camera_state.h"
#include "level/collecting/collection_state.h"
#include "level/element.h"
#include "level/elements/animation_system.h"
#include "level/elements/element_parts.h"
#include "level/hints/hint_state.h"
#include "level/level_shared.h"
#include "level/lifecycle/visit_state.h"
#include "level/menus/menu_state.h"
#include "level/puzzles/free_slots.h"
#include "level/puzzles/puzzle_state.h"
#include "level/puzzles/puzzles.h"
#include "level/quests/quest_state.h"
#include "level/quests/tutorial_prompts.h"
#include "level/toolkit/toolkit_state.h"
#include "level/touch/touch_state.h"
#include "state/level_snapshot.h"
#include "state/player_save.h"
#include "zelm/zelm_tween.h"

namespace tambrel {

class Button;
class MeshRenderer;
class Renderer;
enum class PointerEventType;
struct PixelPerfectLookup;
struct PointerEventData;

enum class OnFadeComplete { LoadNextLevel, LoadMenu, ReloadLevel, LoadLevelWithId };

/// The controller of a level's scene, and the base of every level's script. It runs the frame, and the script
/// supplies the puzzles by overriding a few operations and calling the rest.
///
/// Each concern keeps its state in one of the bases and its code in the folder named in its heading.
class Level : public Behaviour,
              public TouchState,
              public CameraState,
              public ToolkitState,
              public CollectionState,
              public QuestState,
              public TutorialPrompts,
              public HintState,
              public MenuState,
              public ArState,
              public PuzzleState,
              public VisitState {
public:
    Level();
    ~Level() override;

    // ---- What a script overrides

    /// Binds the scene's objects, always in the same order: snapshots rely on it.
    virtual void registerElements() {}
    /// Sets up a fresh level: items, quests, zoom areas, detents and puzzles.
    virtual void init() {}
    /// The script's own fields of a snapshot. Loading is the last step of a restore.
    virtual void loadProgress(const LevelProgressNew& /*snapshot*/) {}
    virtual void saveProgress(LevelProgressNew& /*snapshot*/) {}
    /// Once a frame: for `Drag` before the camera and the elements move, otherwise after them.
    virtual void processEvent() {}
    /// After `init`, in kids mode: shows every puzzle solved.
    virtual void setupKidsMode() {}
    /// Every frame, after `twPlayer` has advanced.
    virtual void processLateUpdate() {}
    virtual void changeLanguageOnLevel() {}
    virtual void changeScreenSize() {}
    /// A script with scene values of its own extends this.
    void describe(Fields& fields) override;

    // ---- The scene

    /// The root of the model. Its name ends in the level's id, and its scale is the level's.
    Object* levelGO = nullptr;
    LevelShared* shared = nullptr;
    /// A resource path, such as "Animations/Level8"; empty for a level without timelines.
    std::string animationAsset;
    std::string backgroundMusic;
    int levelId = 0;
    PlayerSave* save = nullptr;
    /// Advances after every frame, and ends with the scene.
    ZelmTween::Autoplayer twPlayer;

    // Scenery that bindings and scripts may use.
    MeshRenderer* rotator = nullptr;
    MeshRenderer* rotator2 = nullptr;
    MeshRenderer* beamsRoto = nullptr;
    Object* rotator3 = nullptr;
    Object* waterMain = nullptr;

    // Development switches, which a scene may set.
    bool debugSolvePuzzle = false;
    bool debugSkipTutorial = false;
    bool debugRemoveAllLocks = false;
    bool debugRemoveCatRequirements = false;

    bool inHub() const { return levelId == LevelOrder::MENU_LEVEL_ID; }
    bool inArMode() const { return save->settings.gameMode == GameMode::AR; }
    bool inKidsMode() const { return save->settings.kidsMode; }

    // ---- The run

    static constexpr float defaultScreenPercentage = 1;
    static constexpr std::string_view steamLevelSufix = "Steam";
    static const std::array<SystemLanguage, 14> supportedLanguages;

    static inline LevelParams levelParams;
    /// The size of the camera's picture as a fraction of the screen's.
    static inline float screenPercentage = defaultScreenPercentage;
    static inline int frameCount = 0;
    static inline bool showFrameRate = false;
    static inline bool steamVersion = false;

    // ---- Elements (elements/)

    /// By id.
    std::vector<Element*> elements;
    AnimationFile levelAnimation;

    /// Makes an element of the object at that path below `levelGO`: an animated one if it has a timeline of
    /// its name or blend shapes. A bad path warns and gives none.
    Element* registerElement(std::string_view path);
    Element* registerObject(Object& object);

    /// Plays toward `stopTarget`. An element that already plays this split this way only takes the new speed
    /// and target.
    void playSplit(AnimatedElement* element, int split, float speed = 1, float stopTarget = 1,
                   float delay = 0);
    void play(AnimatedElement* element, float speed = 1, float stopTarget = 1, float delay = 0);
    void playLoop(AnimatedElement* element, float speed = 1, float stopTarget = -1, float delay = 0);
    /// Only if the element is exactly at `startCurrent`.
    void playOnce(AnimatedElement* element, float speed = 1, float stopTarget = 1, float delay = 0,
                  float startCurrent = 0);
    /// A press that goes in and comes out, from wherever the last one has got to.
    void playButton(AnimatedElement* element, float speed = 1);
    /// +1 or -1: the shorter way to `stopTarget`.
    static float stopDirection(const AnimatedElement* element, float stopTarget);
    /// Poses the element for its `current` at once.
    void updateAnimation(AnimatedElement* element) const;
    SplitTimes getSplitTimes(const AnimatedElement* element) const;
    static bool isBlendShape(const AnimatedElement* element) { return element->bsRenderer != nullptr; }

    /// These wrap a circular element and clamp any other.
    static void setCurrent(AnimatedElement* element, float value);
    static void offsetCurrent(AnimatedElement* element, float delta);
    static void moveCurrentTowards(AnimatedElement* element, float target, float delta);
    static bool areCurrent(AnimatedElements elements, float target);
    static void resetCurents(AnimatedElements elements);
    bool isOneFocused(Elements candidates) const;

    /// `num` evenly spaced detents.
    static void registerHotspots(AnimatedElement* element, int num, bool circular = false, float speed = 1);
    static void registerHotspots(AnimatedElement* element, std::vector<float> hotspots, bool circular = false,
                                 float speed = 1);
    static void setToHotspot(AnimatedElement* element, int num);
    static bool isAtHotspot(const AnimatedElement* element, int num, float maxOffset = 0.001f);
    /// The nearest detent; 0 without any.
    static int getHotspot(const AnimatedElement* element, float currentOverride = -1);

    static void setVisible(Element* element, bool visible, bool playSound = true);
    /// Makes the element glow with its `current`.
    static void animateEmission(AnimatedElement* element);
    static void updateMaterialColors(AnimatedElement* element);
    /// On each axis, and for positions in units of the level's scale.
    bool closeEnough(const Element* a, const Element* b, float maxDifference = 0.01f) const;
    bool closeEnough(Vec3 a, Vec3 b, float maxDifference = 0.01f) const;
    static bool closeEnough(float a, float b, float maxDifference = 0.01f);
    static Vec3 getPosition(const Element* element) { return element->position(); }
    static void setPosition(Element* element, Vec3 position) { element->object()->setPosition(position); }

    /// How snapshots and hints store `current` and `emission`.
    static std::uint8_t currentToByte(float current);
    static float currentFromByte(std::uint8_t value);
    static std::int16_t animateToToShort(float value);
    static float animateToFromShort(std::int16_t value);

    // ---- Sound and haptics (elements/)

    std::vector<MovementSound> movementSounds;

    static void playOneShotAudioEvent(const Element* element, PlayEvent playEvent, int animationIndex = 0);
    static void playAudioEvent(const Element* element, PlayEvent playEvent, int animationIndex = 0);
    static void stopAudioEvent(const Element* element, PlayEvent playEvent, int animationIndex = 0);
    static bool hasAudioEvent(const Element* element, PlayEvent playEvent, int animationIndex = 0);
    /// Plays the `Animate` events of an object, which need not be an element, once.
    static void checkAnimateAudioEvent(const Object* transform);
    static void syncAnimationSound(AnimatedElement* element, float current, float diff = 0.001f);
    /// From now on the element's `Animate` event runs while it moves.
    void addMovementSound(Element* element, Vec3 position, float diff = 0.001f);
    void playClickSound() const;
    void vibrate() const;
    /// Whether the element has passed to another detent in this frame, in a close-up.
    bool passedHotspot(const AnimatedElement* element) const;
    void vibrateOnHotspot(const AnimatedElement* element) const;
    void vibrateOnHotspotList(AnimatedElements list) const;

    // ---- Touch (touch/). Screen points are in the screen's pixels, whatever the render scale.

    /// No fade, dialogue, unplaced AR model or idle recorder keeps touches away.
    bool acceptsInput() const;
    /// The release frame of a touch that hardly moved.
    bool isTap() const { return eventUp && totalDragOnUp < TAP_DRAG_LIMIT; }
    Ray rayThrough(Vec2 screenPoint) const;
    Ray pointerRay() const { return rayThrough(pointerPosition); }
    Vec2 screenPointOf(Vec3 worldPoint) const;
    Pick pickAt(Vec2 screenPoint) const;
    /// What a touch on `picked` focuses: the element itself, or one whose click area it is.
    Element* ownerOf(const Element* picked) const;
    /// Whether the area is what is drawn at that point, and not something in front of it.
    bool showsZoomArea(const Element* area, Vec2 screenPoint);
    /// The level's renderers as of the scene's start, and the id picture of them that confirms zoom taps.
    std::vector<Renderer*> pixelPerfectRenderers;
    std::unique_ptr<PixelPerfectLookup> zoomAreasPP;
    /// Makes `zoomAreasPP` anew two frames from now.
    Routine refreshZoomPP();

    // ---- Camera (camera/)

    /// The area is none for a view that only code opens. The order is part of the save format.
    void registerZoomArea(Element* zoomArea, Element* zoomCamera);
    /// Flies to a registered zoom camera; the overrides are in seconds. An `inputZoom` is ignored in a
    /// close-up.
    void switchZoomCamera(Element* newZoomCamera, float zoomTimeOverride = -1,
                          float rotationTimeOverride = -1, bool inputZoom = false);
    /// Flies a curve through all of them.
    void switchZoomCamera(Elements cameraPath);
    void zoomOutCamera();
    /// The camera that flights into and out of the area pass through, or none.
    static Element* pathCameraOf(const Element* zoomArea);
    bool isZoomCamera(const Element* testCam, bool defaultForArMode = true) const;
    /// Near enough to the current zoom camera for a cat to be taken.
    bool hasArrivedAtZoom() const;
    bool isCamInIntroMode() const;
    void setCameraRestrictions(std::optional<MoveRestriction> move = {}, bool noZoom = false,
                               Element* zoomArea = nullptr, bool noBack = false);
    void clearCameraRestrictions();
    bool isRestrictedCameraSnapped() const;
    static Vec2 RectTransformCenterToScreenSpace(const RectTransform* rect, const Camera* camera);

    // ---- Dragging and turning (toolkit/). Call these every frame; they act on the focused part.

    bool rotateAbove(AnimatedElement* element, float rotateSpeed = 1, float deadZoneMin = 0,
                     float deadZoneMax = INFINITE, bool overrideFocusedCheck = false);
    bool rotateFacing(AnimatedElement* element, Vec3 rotationAxis, float rotationRadius = 0.1f,
                      float rotationSpeed = 1, bool overrideFocusedCheck = false);
    bool rotate(AnimatedElement* element, Vec3 rotationAxis, float rotationRadius = 0.1f,
                float rotateSpeed = 1, float deadZoneMin = 0, float deadZoneMax = INFINITE,
                bool overrideFocusedCheck = false);
    void dragLinear(AnimatedElement* element, float vibrateLength = -1, bool overrideFocusedCheck = false,
                    bool ignoreAnimationPlaying = false);
    /// True once, when the part has been let go past the threshold; it then plays to its end, unusable.
    bool dragSnapToEnd(AnimatedElement* target, float snapTreshold = 0.9f);
    bool rotateAboveSnapToEnd(AnimatedElement* target, float speed = 1, float snapTreshold = 0.9f);
    bool rotateFacingSnapToEnd(AnimatedElement* target, Vec3 rotationAxis, float speed = 1,
                               float snapTreshold = 0.9f);
    /// These two test neither the focus nor the event.
    void dragFromTo(AnimatedElement* element, float vibrateLength, Vec3 start, Vec3 end);
    void dragFromTo(Object* element, Vec3 start, Vec3 end, float maxSpeed = INFINITE);
    static Vec2 rotatePoint(Vec2 point, float degrees);

    void dragAlongConnectedLines(Element* slider, Elements points, Plane3 plane = {});
    void dragAlongConnectedLines(Element* slider, std::span<const Segment> lines, Plane3 plane = {},
                                 float edgeDistance = 0.005f, bool useCollision = false,
                                 float collisionDistance = 0.008f, float maxSpeed = -1);
    void MoveOnConnectedLinesWithCustomDir(Element* slider, std::span<const Segment> lines, Vec3 dir,
                                           float edgeDistance = 0.005f, bool useCollision = false,
                                           float collisionDistance = 0.008f, bool smooth = false);
    void dragAlongPointList(Element* mover, Elements points, Vec3 planeNormal, Elements taken = {},
                            float maxSpeed = INFINITE, float snapSpeed = 0, float vibrateLength = -1,
                            bool overrideFocusedCheck = false);
    void dragAlongPointNetwork(Element* mover, const PointGraph& pointsMap, Vec3 planeNormal,
                               Elements taken = {}, float maxSpeed = INFINITE, float snapSpeed = 1,
                               float vibrateLength = -1, bool overrideFocusedCheck = false);
    void dragAlongBranch(Element* mover, Element* root, Elements nodes, Vec3 planeNormal, Elements taken,
                         float maxSpeed, float snapSpeed, float vibrateLength, bool overrideFocusedCheck);
    Element* getClosestElement(const Element* element, Elements candidates, Element* extraElement = nullptr,
                               float minimumDistance = INFINITE) const;
    static Vec3 FindNearestPointOnLine(Vec3 point, Vec3 line_start, Vec3 line_end);

    // ---- Ready-made puzzles (puzzles/). Build one in `init` and update it every frame.

    using SwapPuzzle = tambrel::SwapPuzzle;
    using SnakePuzzle = tambrel::SnakePuzzle;
    using PatternPuzzle = tambrel::PatternPuzzle;
    using SwipePuzzle = tambrel::SwipePuzzle;

    void updateSwapPuzzle(SwapPuzzle& swapPuzzle);
    void updateSnakePuzzle(SnakePuzzle& snakePuzzle);
    void updatePatternPuzzle(PatternPuzzle& patternPuzzle);
    void updateSwipePuzzle(SwipePuzzle& swipePuzzle);
    void debugSolveSwapPuzzle(SwapPuzzle& swapPuzzle);
    /// `init` registers each swap and swipe board that it builds, which must last as long as the scene. A
    /// snapshot keeps no lift and no tween, so a restore puts the pieces of these boards on their nearest
    /// free slots or points, and finishes a swap board that it finds in order. That comes before the script's
    /// `loadProgress`, which adds what is the script's own: its lock flags and counters.
    void registerPuzzle(SwapPuzzle& swapPuzzle);
    void registerPuzzle(SwipePuzzle& swipePuzzle);
    /// The restore's share.
    void bringPuzzlesToRest();
    /// A copy in which no entry keeps its place.
    static std::vector<Element*> shuffle(Elements list);

    // ---- Cats, postcards and items (collecting/)

    /// Only in a close-up, unless `allowedOutside`.
    void takeCat(Element* cat, bool allowedOutside = false);
    void showCatPickupAnim(int index);
    void takeCollectable(Element* collectable);
    void checkPostcardsAchievement() const;

    /// Paired by index. The order is part of the save format.
    void initItems(Elements inWorld, Elements inInventory);
    /// False while an item is selected or this one is held. `worldItem` may be none.
    bool takeItem(Element* worldItem, Element* item, bool instant = false);
    /// Takes the item when `element` is released under the finger.
    bool checkTakeItem(Element* element, Element* item);
    /// `item` may be either of a pair.
    bool hasItem(const Element* item) const;
    void removeItem(Element* item, bool instant = false);
    /// Call it every frame: true when the item is dropped on the place.
    bool checkPlaceItem(Element* item, Element* place, bool keepSelectedItem = false);
    void enableItemSlot(Element* item, bool instant = false);
    Vec2 calcInventorySlotPos(int index) const;
    static void anchorItemToPointerPos(Element* item, Vec2 position);

    // ---- Quests and tutorial prompts (quests/)

    /// In the order of their hints.
    void registerQuest(std::string questName, Elements preferences = {});
    QuestPreference* prefCamNoItem(Element* cam, Element* item);
    /// An unknown name is logged as an error by these two, and passed over by `findQuest`.
    void finishQuest(std::string_view questName);
    LevelQuest* getQuestWithName(std::string_view questName);
    LevelQuest* findQuest(std::string_view questName);
    static void tryFinishQuest(LevelQuest* quest);
    void finishCurrentZoomQuest();
    /// What the next hint shows; none when all are finished.
    LevelQuest* findNextQuest();

    void setTutorialState(TutorialState state);
    void processTutorialText();
    void showTutorialTextBack();
    void hideTutorialTextBack();
    void setTutorialClick(Element* element, bool back = false);
    void processRotateCamGhost(DirectionRestriction rotateCamGhostDirection);
    void processFingerGhostItemPlace(const Element* itemPlaceGhostItem, const Element* itemPlaceGhostPlace);

    // ---- Hints (hints/)

    /// Fades to a replay of the next quest, which loops until `endHint`. Without a sound recording nothing
    /// happens.
    void watchHint();
    /// Fades back from a hint to the game. Calling it again meanwhile does nothing.
    void endHint();
    bool isReplayInProgress() const;
    bool loadWalkthroughLevel(std::string_view quest);
    /// Shows the clone in place of the level, posed for the start of the loaded recording.
    void prepareWalkthroughLevel();
    void startReplay();
    void stopReplay();
    void fastForward(float speed);

    /// For tools, between frames of a started scene. A recording that is still running is dropped.
    void startRecording(std::string questName);
    /// Writes the file at `getWalkthroughAssetPath`, where the game finds it if `resources` is its content
    /// folder. Throws `std::system_error`.
    void endRecording(const std::filesystem::path& resources = {});
    bool isRecordingInProgress() const;

    // ---- Progress, the catalogue and leaving (progress/)

    enum class LevelProgressResult { None, Exists, NonCompatible };

    /// The snapshot that was restored or that the last take made, which every save writes.
    std::optional<LevelProgressNew> currentLevelState;

    LevelProgressNew storePlayerSaveTemp();
    void saveProgressBase();
    /// Without a snapshot that fits, the scene starts afresh with the cats and postcards of the level's
    /// record already taken.
    void loadProgressBase();
    /// `Exists` for a record of the catalogue's save version that has a snapshot of that version or holds
    /// cats or postcards; `NonCompatible` for any other record: of another save version, or with nothing to
    /// continue.
    LevelProgressResult checkIfPrevLevelProgressExists(int id) const;
    void removeOldLevelProgress(int id);

    /// The first level, which has a tutorial, and the pack whose cats wear diving helmets in a fog.
    static constexpr int TUTORIAL_LEVEL_ID = 8;
    static constexpr int UNDERWATER_PACK = 6;

    const LevelOrder* levelOrder = nullptr;
    /// Every pack's entries, then the hub's and the secret level's.
    std::vector<LevelEntry> levelEntries;

    /// -1 or none for an id that is not listed.
    int getLevelIndex(int id) const;
    const LevelEntry* getLevelEntryWithId(int id) const;
    int getPackIndexFromLevelId(int id) const;
    const LevelPack* getPackFromLevelId(int id) const;
    int getNextLevelId(int id) const;

    /// Saves, fades to black and then leaves.
    void fadeScreen(OnFadeComplete onComplete, int loadLevelId = -1);
    /// From a level, one whose scene is missing or damaged leads to the level select.
    void startLevelTransition(int id, bool dontResetTutorial = false);
    void leaveForLevelSelect();
    static bool hasScene(int id);
    static void loadLevel(int level);

    // ---- Menus and settings (menus/)

    /// `button` is none for the back key.
    void buttonClick(Button* button);
    void buttonDown(Button* button);
    void buttonInteraction(Button* button, PointerEventType type, const PointerEventData& data);
    bool isAnyMenuOpen() const;
    void openNextLevelDialog();
    void closeNextLevelDialog();
    void exitGamePopup();
    /// Shows a blurred still in place of the camera's picture, until `removeBlurCamera`.
    void blurCameraView(bool createNew);
    void removeBlurCamera(bool releaseTemp);
    /// Ends the blur and fades the in-game buttons in.
    void returnToGame();
    void unselectButton();
    void cursorToNormal();
    void cursorToHand();

    /// The toggles write the save at once.
    void toggleMusic();
    void toggleSounds();
    void toggleHapticFeedback();
    void toggleQuality(int diff);
    void toggleMusicLevel(int diff);
    void toggleSoundsLevel(int diff);
    void changeLanguage(SystemLanguage language);
    void refreshHapticLabel() const;
    /// Holds `isProcessing` until the game has the focus again.
    Routine ShareTextInAnroid();

    /// For the desktop edition. A resolution is chosen in steps and then applied.
    void swapFullscreenMode();
    void changeResolution(int diff);
    void applyResolution();
    static std::string_view getFullscreenStateText();

    // ---- AR mode (ar/)

    Vec3 NormalModeToARRatio(Vec3 position) const;
    void cameraPermissionCallback(std::string_view hasCamPermission);
    /// Shows or hides the prop that the model stands on, if there is one.
    void showArCenterObject(bool shown);

    // ---- The picture, and the engine's calls (lifecycle/)

    /// The setting, brought into range.
    GraphicsQualityLevel storedQuality() const;
    static float screenScaleForQualityLevel(GraphicsQualityLevel qualityLevel);
    /// Gives the scene camera a new target for the present screen size and render scale.
    void syncSize();
    void setQualityObjects();
    static void applySafeArea(RectTransform* rect);

    void awake() final;
    void start() final;
    void update() final;
    void lateUpdate() final;
    void onApplicationPause(bool paused) final;
    void onApplicationFocus(bool hasFocus) final;
    void onApplicationQuit() final;
    void onDestroy() override;

    // Places for temporary development code.
    void debugInit() {}
    void debugUpdate() {}
    void debugLateUpdate() {}
    void debugGUI() {}
    void clickUI(Object* /*uiElement*/) {}
    void clickElement(Element* /*element*/) {}
    void processDragObject(Element* /*element*/) {}

private:
    // Steps of the scene's start and of the frame, from the folders above.

    void setUpScene();
    void initWalkthrough();
    void updateWalkthrough(FingerState fingerState, Vec2 fingerScreenSpace, bool guiConsumesEvents);
    void recordFrame(FingerState fingerState, Vec2 fingerScreenSpace, bool guiConsumesEvents);
    void replayFrame();
    void syncWalkthroughPointer(Vec2 fingerPosition, FingerState state);
    void syncWalkthroughItems(std::span<const std::uint8_t> itemIds, int selectedItemId, Vec2 fingerPosition,
                              FingerState fingerState);
    void walkthroughStartEvent();
    void walkthroughEndEvent();
    /// Hides the reset button and chooses the camera's background; in AR mode also begins the session.
    void startArMode();
    void syncArMode();
    /// A cat dances when the player's own hand points at it.
    void initCV();
    void updateCV();
};

}  // namespace tambrel
