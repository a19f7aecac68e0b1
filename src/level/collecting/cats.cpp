/*
 * Handles the taking of cats and the choice of their models. A taken cat is recorded, reported and
 * saved at once, while the bar, the finish and the closing of a child's view follow after the
 * farewell. Cats not yet taken switch between two sets of parts by their distance from the camera.
 */
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "level/collecting/cat_detail.h"
#include "level/effects.h"
#include "level/lifecycle/steps.h"
#include "level/progress/reports.h"

namespace tambrel {
namespace {

using ZelmTween::tweenScale;
using ZelmTween::tweenTime;

constexpr float POOF_LIFETIME = 8;
constexpr float FAREWELL_TIME = 0.6f;
constexpr float LOW_DETAIL_DISTANCE = 1;

void playFarewell(Level& level, Element* cat) {
    const auto* controller = cat->object()->get<CatController>();
    const Object* place = controller && controller->effectPlace ? controller->effectPlace : cat->object();
    if (Object* poof = spawnEffect(level, level.shared->poofEffect, place->position(), POOF_LIFETIME)) {
        if (level.inArMode()) scaleLocalParticles(poof, Level::levelScale);
        // The copy is not a child of the level, so the level's scale is multiplied in: a cat at
        // 0.5 in a level at 2 gets a poof at 1.
        poof->setLocalScale(cat->object()->localScale() * level.levelGO->localScale().y);
    }
    if (auto* animator = cat->object()->getInChildren<Animator>()) animator->setBool("Warp", true);
    Audio::playOneShot(level.shared->pickupCatSound, cat->position());
}

// A child sees each view once: it closes behind its cat.
void closeView(Level& level) {
    // The area is kept here because zooming out changes currentZoomElement. It also makes the area
    // usable again, so the blocking has to come afterwards.
    Element* area = level.currentZoomElement;
    level.zoomOutCamera();
    area->usable = false;
}

void countCat(Level& level, int count) {
    level.showCatPickupAnim(count - 1);
    if (count == Level::CAT_FINISH_COUNT) {
        level.shared->confetti->setActive(true);
        Audio::playOneShot(level.shared->cheeringSound);
        level.openNextLevelDialog();
    }
    if (level.inKidsMode() && level.currentZoomElement) closeView(level);
}

void showParts(const std::vector<Object*>& parts, bool shown) {
    for (Object* part : parts) {
        if (part) part->setActive(shown);
    }
}

}  // namespace

void Level::takeCat(Element* cat, bool allowedOutside) {
    if (inHub() || Elements(collectedCats).contains(cat)) return;
    // Outside AR, the camera must have reached its close-up, unless the caller waives this.
    if (!inArMode() && !allowedOutside && !hasArrivedAtZoom()) return;

    collectedCats.push_back(cat);
    areaOfLastCat = currentZoomElement;
    takeCatTimer = takeCatRepeatTimer = 0;
    // The view itself closes only after the farewell, so its area is blocked here for the time
    // between.
    if (inKidsMode() && currentZoomElement) currentZoomElement->usable = false;
    tryFinishQuest(findQuest(cat->untaggedName()));

    const int count = static_cast<int>(collectedCats.size());
    if (count == CAT_FINISH_COUNT) Reports::allCatsOfLevel(*this);
    playFarewell(*this, cat);
    // The count is captured now, so two cats taken within 0.6 seconds still fill their own slots,
    // and the finish is reached once.
    tweenTime(twPlayer, FAREWELL_TIME, [this, count] { countCat(*this, count); });

    currentLevelState = storePlayerSaveTemp();
    saveProgressBase();
    Reports::catTaken(*this);
}

void Level::showCatPickupAnim(int index) {
    Element* cat = collectedCats.at(index);
    Object* slot = shared->catSlots.at(index)->object();
    Object* fill = shared->catSlotsFill.at(index)->object();
    Object* flash = shared->catSlotsEffect.at(index)->object();

    fill->setActive(true);
    fill->setLocalScale(Vec3{0});
    tweenScale(twPlayer, fill, Vec3{1}, 0.08f);
    tweenScale(twPlayer, slot, Vec3{1.1f}, 0.08f, [=, this] {
        flash->setActive(true);
        flash->setLocalScale(Vec3{0.7f});
        // The cat vanishes when the flash ends, about 0.78 seconds after it was taken: 0.6 for the
        // farewell, 0.08 for the slot and 0.1 for the flash.
        tweenScale(twPlayer, flash, Vec3{1.2f}, 0.1f, [=] {
            flash->setActive(false);
            cat->visible = false;
        });
        tweenScale(twPlayer, fill, Vec3{1}, 0.032f);
        tweenScale(twPlayer, slot, Vec3{1}, 0.032f);
    });
}

void showDetail(const CatController& cat, CatDetail detail) {
    showParts(cat.lowPoly, detail == CatDetail::Low);
    showParts(cat.highPoly, detail == CatDetail::High);
}

void Steps::chooseCatDetail(Level& level) {
    const Vec3 eye = level.sceneCamera->object()->position();
    for (std::size_t i = 0; i < level.cats.size(); ++i) {
        const CatController* controller = level.catControllers[i];
        // A taken cat keeps the detail it had, so its parts do not change during the farewell. At
        // a distance of exactly 1, the low detail is chosen.
        if (!controller || Elements(level.collectedCats).contains(level.cats[i])) continue;

        const bool isFar = glm::distance(eye, level.cats[i]->position()) >= LOW_DETAIL_DISTANCE;
        showDetail(*controller, isFar ? CatDetail::Low : CatDetail::High);
    }
}

}  // namespace tambrel
