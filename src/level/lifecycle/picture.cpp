/*
 * Decides how large and how richly the scene is drawn. The stored quality gives a render scale,
 * and syncSize() creates the camera's target at the screen size times that scale. applyQuality
 * sets the engine's level, the scenery and the scale; followScreenSize compares size and scale in
 * each frame and replaces the target when they differ. The last size and scale used are kept in
 * the level for that comparison.
 */
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "level/lifecycle/steps.h"
#include "level/touch/pixel_perfect.h"

namespace tambrel {
namespace {

// Up to this many pixels along its longer side, a screen is drawn at its full size above Low.
constexpr float FULL_SIZE_LIMIT = 1280;
// By quality level.
constexpr std::array SMALLEST_RENDER_SCALES{0.5f, 0.75f, 1.0f};
// A software rasteriser's time goes with the pixels that it shades, so Low draws the scene smaller at any
// size of screen, and the interface over it stays sharp.
constexpr float LARGEST_LOW_RENDER_SCALE = 0.6f;
constexpr int DEPTH_BITS = 24;
constexpr int SAMPLES = 2;
constexpr int FRAME_RATE = 60;

// Scenery is looked up by name, and a scene may lack some of it.
void showIfPresent(Object* object, bool shown) {
    if (object) object->setActive(shown);
}

bool targetIsStale(const Level& level) {
    const bool changed = Vec2{Screen::size()} != Vec2{level.lastWidth, level.lastHeight} ||
                         Level::screenPercentage != level.lastPercentage;
    // Behind a fully opaque background the change waits. The last values are not updated
    // meanwhile, so it is noticed again once the background starts to fade.
    return changed && level.backgroundGroup->alpha < 1;
}

}  // namespace

// The clamp turns an out-of-range number from the save into Low or High.
// screenScaleForQualityLevel uses the result as an index, and at() would throw for anything
// outside the table.
GraphicsQualityLevel Level::storedQuality() const {
    return std::clamp(save->settings.qualityLevel, GraphicsQualityLevel::Low, GraphicsQualityLevel::High);
}

// For 1920x1080 the limit gives 1280 / 1920 = 0.67. Medium raises that to 0.75 and High to 1,
// while Low is capped at 0.6. At 3840 pixels the limit gives 0.33, and Low ends at 0.5. Up to 1280
// pixels the scale is 1, or 0.6 on Low.
float Level::screenScaleForQualityLevel(GraphicsQualityLevel qualityLevel) {
    const auto longerSide = static_cast<float>(std::max(Screen::width(), Screen::height()));
    const float scale = longerSide <= FULL_SIZE_LIMIT
                            ? 1
                            : std::max(FULL_SIZE_LIMIT / longerSide,
                                       SMALLEST_RENDER_SCALES.at(static_cast<std::size_t>(qualityLevel)));
    return qualityLevel == GraphicsQualityLevel::Low ? std::min(scale, LARGEST_LOW_RENDER_SCALE) : scale;
}

void Level::syncSize() {
    // A 1920x1080 screen at 0.75 gets a target of 1440x810. The Steam version ignores the scale
    // and draws at full size.
    const Vec2i size = Vec2{Screen::size()} * (steamVersion ? 1 : screenPercentage);
    auto target = std::make_shared<RenderTexture>(size.x, size.y, DEPTH_BITS, SAMPLES);
    target->name = "CameraTargetTexture";
    shared->sceneCamera->targetTexture = target;
    // Behind a dialog the camera rests, and its blurred still stays up.
    if (shared->sceneCamera->enabled) shared->rawImage->texture = target;
}

void Level::setQualityObjects() {
    // AR mode counts as below Medium here, whatever the setting is.
    const bool atLeastMedium = !inArMode() && storedQuality() >= GraphicsQualityLevel::Medium;
    sceneCamera->postProcessing = atLeastMedium;
    showIfPresent(postHigh, atLeastMedium && storedQuality() == GraphicsQualityLevel::High);
    // Adds up with the line before it: on High both objects are active, on Medium just this one.
    showIfPresent(postMedium, atLeastMedium);
    showIfPresent(rotatorBottom, atLeastMedium);

    Environment* environment = scene().firstLive<Environment>();
    // Fog is touched in the underwater pack alone; other packs keep what their scene sets.
    if (environment && getPackIndexFromLevelId(levelId) == UNDERWATER_PACK) environment->fog = atLeastMedium;
}

// Anchors are fractions of the screen. An area from (0, 100) to (1000, 1900) on a 1000x2000 screen
// gives (0, 0.05) and (1, 0.95).
void Level::applySafeArea(RectTransform* rect) {
    const Rect area = Screen::safeArea();
    rect->setAnchors(area.min / Vec2{Screen::size()}, area.max() / Vec2{Screen::size()});
}

void Steps::applyQuality(Level& level) {
    const bool showsAr = level.inArMode() && !level.inHub();
    // An AR level outside the hub runs at the engine's Medium level, though the render scale below
    // still follows the stored quality.
    Quality::setLevel(showsAr ? QualityLevel::Medium : static_cast<QualityLevel>(level.storedQuality()));
    level.setQualityObjects();
    Application::setTargetFrameRate(FRAME_RATE);
    Level::screenPercentage = Level::screenScaleForQualityLevel(level.storedQuality());
}

void Steps::followScreenSize(Level& level) {
    if (!Level::steamVersion && (level.resetRenderTargetSize || targetIsStale(level))) {
        // Recording the values along with the new target keeps the next frame from building yet
        // another one.
        level.lastWidth = static_cast<float>(Screen::width());
        level.lastHeight = static_cast<float>(Screen::height());
        level.lastPercentage = Level::screenPercentage;
        level.resetRenderTargetSize = false;
        level.syncSize();
    }
    // Checked apart from the target, so it also runs on Steam and behind an opaque background.
    // update() does this before reading the touch, so picking works with a lookup of the current
    // screen size.
    if (level.zoomAreasPP->screenSize != Screen::size()) rebuildIdLookup(level);
}

}  // namespace tambrel
