/*
 * Finds which element lies under a screen point. A ray picks touchable elements, and ownerOf maps
 * the picked one to the element that answers for it. Zoom areas get a finer test, which draws ids
 * into a small picture and reads the one under the finger. prepareIdLookup must run first, since
 * it gathers the renderers that rebuildIdLookup uses again.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "level/lifecycle/steps.h"
#include "level/touch/pixel_perfect.h"

namespace tambrel {
namespace {

constexpr std::size_t MOST_HITS = 100;
// How far a touch that meets nothing at all reaches.
constexpr float NEAR_MISS_RADIUS = 0.2f;
// Shared by everything that can cover an area. It has to fit in 16 bits and differ from the ids of
// the areas.
constexpr int OCCLUDER_ID = 10000;

// Whether the object is drawn whenever the model is. The model itself does not count: the hub puts it away
// before the lookup is prepared when it opens at the level select, and shows it again on the way back.
bool isActiveWithin(const Object& object, const Object& model) {
    for (const Object* part = &object; part && part != &model; part = part->parent()) {
        if (!part->activeSelf()) return false;
    }
    return true;
}

bool canHideZoomArea(const Renderer& renderer, const Object& model) {
    const Object& object = *renderer.object();
    return isActiveWithin(object, model) && !object.get<ParticleSystem>() &&
           !object.name.starts_with("item") && !object.name.starts_with("inventorySlot.") &&
           object.name != "Beam Geometry";
}

void makeIdLookup(Level& level) {
    level.zoomAreasPP = std::make_unique<PixelPerfectLookup>(pixelPerfectInit(level.pixelPerfectRenderers));
}

}  // namespace

Ray Level::rayThrough(Vec2 screenPoint) const {
    // The camera works in scaled pixels: at a screenPercentage of 0.5, screen pixel 800 is camera
    // pixel 400. screenPointOf divides to undo this.
    return sceneCamera->screenPointToRay(screenPoint * screenPercentage);
}

Vec2 Level::screenPointOf(Vec3 worldPoint) const {
    return Vec2{sceneCamera->worldToScreenPoint(worldPoint)} / screenPercentage;
}

Pick Level::pickAt(Vec2 screenPoint) const {
    const Ray ray = rayThrough(screenPoint);
    std::array<RaycastHit, MOST_HITS> hits;
    int count = Physics::raycastAll(scene(), ray, hits);
    // The wider cast is tried only if the ray met nothing; hitting something untouchable is enough
    // to rule it out.
    if (count == 0) count = Physics::sphereCastAll(scene(), ray, NEAR_MISS_RADIUS, hits);

    // Untouchable hits are skipped rather than ending the search, so an element behind them can
    // still be picked.
    for (const RaycastHit& met : std::span(hits).first(count)) {
        auto* element = met.collider->object()->get<Element>();
        if (element && element->isTouchable()) return {element, met.point};
    }
    return {};
}

Element* Level::ownerOf(const Element* picked) const {
    if (!picked) return nullptr;

    Element* owner = nullptr;
    for (Element* element : elements) {
        const bool answers = (element == picked || element->area == picked) && element->isTouchable();
        // An element whose area was picked takes precedence over the area itself, whichever comes
        // first in the list. Of several elements that share the area, the first touchable one
        // keeps it.
        if (answers && (!owner || element->area == owner)) owner = element;
    }
    return owner;
}

bool Level::showsZoomArea(const Element* area, Vec2 screenPoint) {
    pixelPerfectRender(*zoomAreasPP, *sceneCamera, [area](const Renderer& renderer) {
        // The area is tested first so that it gets its own id even if it would also count as an
        // occluder.
        if (renderer.object() == area->object()) return area->id;
        return hidesZoomAreas(renderer) ? OCCLUDER_ID : -1;
    });
    return pixelPerfectGetIdAt(*zoomAreasPP, screenPoint) == area->id;
}

bool Level::hidesZoomAreas(const Renderer& renderer) {
    const auto* element = renderer.object()->get<Element>();
    // An element that is no longer usable lets the area behind it show through; scenery without an
    // element blocks it.
    return !element || element->usable;
}

Routine Level::refreshZoomPP() {
    co_yield nextFrame();
    co_yield nextFrame();
    Steps::rebuildIdLookup(*this);
}

void Steps::prepareIdLookup(Level& level) {
    level.pixelPerfectRenderers = level.levelGO->getAllInChildren<Renderer>();
    std::erase_if(level.pixelPerfectRenderers,
                  [&](const Renderer* renderer) { return !canHideZoomArea(*renderer, *level.levelGO); });
    makeIdLookup(level);
}

void Steps::rebuildIdLookup(Level& level) {
    // The picture keeps the screen size it was made for, so another size needs a new one. The list
    // of renderers is copied and stays with the level.
    makeIdLookup(level);
    level.changeScreenSize();
}

}  // namespace tambrel
