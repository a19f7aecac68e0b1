/*
 * Makes a figure dance when the player points at it in the camera's picture. updateCV shrinks the
 * device's stencil of people into a small mask, findFingertip traces its bright runs to one point,
 * and pointedAt casts a sphere through that point into the scene. touchCatDelay holds the whole
 * chain back for a while after each dance. initCV has to come first, since without its texture
 * updateCV returns early.
 */
#include "level/ar/hand_check.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "engine/render/blit.h"
#include "engine/render/camera.h"
#include "level/ar/zelm_ar.h"
#include "level/level.h"

namespace tambrel {
namespace {

constexpr int MASK_SIZE = 64;
constexpr int BRIGHT_ABOVE = 150;
/// The most, across plus along, by which a line's next point may lie from its last.
constexpr int LINE_REACH = 5;
constexpr float DANCE_PAUSE = 3;
constexpr float FINGER_RADIUS = 0.1f;
constexpr float FINGER_RANGE = 1000;

/// A traced line, from its first point to its latest.
struct ProcessingPoint {
    Vec2i origin;
    Vec2i last;
};

// A run closes at the first dark pixel or in the last column. Bright from 10 to 14 gives (10 + 15)
// / 2 = 12; bright from 60 to the edge at 63 gives 61.
std::vector<Vec2i> middlesOfRuns(const Bitmap& mask, int y) {
    std::vector<Vec2i> middles;
    int start = -1;
    for (int x = 0; x < mask.width; ++x) {
        const bool bright = mask.at(x, y).r > BRIGHT_ABOVE;
        if (bright && start < 0) start = x;
        if (start >= 0 && (!bright || x == mask.width - 1)) {
            middles.emplace_back((start + x) / 2, y);
            start = -1;
        }
    }
    return middles;
}

/// The line that the point continues, which leaves `openLines`, or else a new one.
ProcessingPoint continueLine(std::vector<ProcessingPoint>& openLines, Vec2i point) {
    auto nearest = openLines.end();
    // Starts at the limit, so a distance of exactly 5 still joins. From a last point (20, 7), the
    // point (23, 8) is 4 away and continues the line; (25, 8) is 6 away and starts a new one.
    int least = LINE_REACH;
    for (auto line = openLines.begin(); line != openLines.end(); ++line) {
        const int distance = std::abs(line->last.x - point.x) + std::abs(line->last.y - point.y);
        if (distance > least) continue;
        least = distance;
        nearest = line;
    }
    if (nearest == openLines.end()) return {point, point};

    const Vec2i origin = nearest->origin;
    // Taken out so that no other run of the same row can continue this line too.
    openLines.erase(nearest);
    return {origin, point};
}

Object* pointedAt(const Level& level, Vec2i fingertip) {
    // The mask lies on its side, as the camera's sensor does.
    const Vec2 viewport = 1.0f - Vec2{fingertip.y, fingertip.x} / float{MASK_SIZE};
    std::array<RaycastHit, 100> hits;
    const int count =
        Physics::sphereCastAll(level.scene(), level.sceneCamera->viewportPointToRay(viewport),
                               FINGER_RADIUS * level.levelGO->localScale().y, hits, FINGER_RANGE);
    for (const RaycastHit& hit : std::span(hits).first(count)) {
        const auto* element = hit.collider->object()->get<Element>();
        // An element that is not usable is passed over in favour of a later hit, while an object
        // without an element counts.
        if (!element || element->usable) return hit.collider->object();
    }
    return nullptr;
}

}  // namespace

std::optional<Vec2i> findFingertip(const Bitmap& mask) {
    std::vector<ProcessingPoint> openLines;
    for (int y = 0; y < mask.height; ++y) {
        std::vector<ProcessingPoint> newOpenEnds;
        for (Vec2i middle : middlesOfRuns(mask, y)) newOpenEnds.push_back(continueLine(openLines, middle));
        // Added only after the whole row, so that runs side by side never join each other. Lines
        // that found no point stay open and may bridge a gap of a few rows.
        openLines.insert(openLines.end(), newOpenEnds.begin(), newOpenEnds.end());
    }
    if (openLines.empty()) return std::nullopt;
    return std::ranges::min(openLines, {}, [](const ProcessingPoint& line) { return line.origin.x; }).origin;
}

void Level::initCV() {
    cvLegsRenderTexture = std::make_shared<RenderTexture>(MASK_SIZE, MASK_SIZE);
    // Above the pause from the start, so the first check need not wait.
    touchCatDelay = 2 * DANCE_PAUSE;
}

void Level::updateCV() {
    if (touchCatDelay < DANCE_PAUSE) touchCatDelay += Time::deltaTime();
    const auto& stencil = ZelmAR::state.textureStencil;
    if (!stencil || !inArMode() || !cvLegsRenderTexture || touchCatDelay < DANCE_PAUSE) return;

    blit(*stencil, *cvLegsRenderTexture);
    const auto fingertip = findFingertip(cvLegsRenderTexture->read());
    const Object* target = fingertip ? pointedAt(*this, *fingertip) : nullptr;
    if (!target || !target->name.starts_with("alien_")) return;

    // Without an animator the delay is not reset, and the next frame looks again.
    if (auto* animator = target->getInChildren<Animator>()) {
        animator->play("Dance");
        touchCatDelay = 0;
    }
}

}  // namespace tambrel
