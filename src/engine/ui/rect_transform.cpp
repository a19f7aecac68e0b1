/*
 * Keeps an object's local position and its rectangle's anchored position in step. Rectangles are
 * computed on demand by walking up through the parents, and nothing caches them. Changes to
 * anchors, pivot or size go through `reshape`, which saves anchored positions before the change
 * and places the objects again after it.
 */
#include "engine/ui/rect_transform.h"

namespace tambrel {

Vec2 RectTransform::anchoredPosition() const {
    const Vec2 local = object()->localPosition();
    // Before the first placement `placedUnder_` is null and `placedAt_` is zero, so a described
    // position is returned while the object still sits at zero. Later, a move or a new parent
    // makes the stored value stale, and it is worked out from the local position instead.
    const bool reparented = placedUnder_ && placedUnder_ != object()->parent();
    return local == placedAt_ && !reparented ? anchored_ : local - anchorPoint();
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    anchored_ = position;
    placedAt_ = anchorPoint() + position;
    placedUnder_ = object()->parent();
    object()->setLocalPosition({placedAt_, object()->localPosition().z});
}

// Anchored positions are read against the old rectangles and applied against the new ones.
template <class Change>
void RectTransform::reshape(Change change) {
    const std::vector<RectTransform*> affected = object()->getAllInChildren<RectTransform>();
    // All are read before anything changes, because `anchorPoint` depends on the rectangles above.
    // The second pass can run in any order: `rect` reads no positions.
    for (RectTransform* each : affected) each->anchored_ = each->anchoredPosition();
    change();
    for (RectTransform* each : affected) each->setAnchoredPosition(each->anchored_);
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::setPivot(Vec2 pivot) {
    reshape([&] { pivot_ = pivot; });
}

void RectTransform::setSizeDelta(Vec2 sizeDelta) {
    reshape([&] { sizeDelta_ = sizeDelta; });
}

Rect RectTransform::rect() const {
    Vec2 size = sizeDelta_;
    // Anchors 0 and 1 in a parent 800 wide with a size delta of -20 give 780. Equal anchors need
    // no parent at all.
    if (anchorMin_ != anchorMax_) size += parentRect().size * (anchorMax_ - anchorMin_);
    return {-pivot_ * size, size};
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
    const Rect own = rect();
    const auto corner = [&](float x, float y) -> Vec2 {
        return object()->transformPoint({own.min + own.size * Vec2{x, y}, 0});
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Vec2 RectTransform::screenToLocal(Vec2 screenPoint) const {
    return object()->inverseTransformPoint({screenPoint, 0});
}

bool RectTransform::containsScreenPoint(Vec2 screenPoint) const {
    const float area = glm::determinant(glm::mat2(object()->localToWorld()));
    // A matrix with no area has no usable inverse, so this test must come before `screenToLocal`.
    return std::abs(area) > 1e-10f && rect().contains(screenToLocal(screenPoint));
}

Rect RectTransform::parentRect() const {
    const Object* parent = object()->parent();
    const auto* frame = parent ? parent->get<RectTransform>() : nullptr;
    return frame ? frame->rect() : Rect{};
}

Vec2 RectTransform::anchorPoint() const {
    const Rect parent = parentRect();
    // The pivot picks the point between the anchors. With a parent from -400 to 400, anchors at
    // 0.25 and 0.75 and pivot 0, it is -200.
    return parent.min + parent.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

RectTransform* rectTransformOf(Object& object) {
    auto* existing = object.get<RectTransform>();
    return existing ? existing : object.add<RectTransform>();
}

}  // namespace tambrel
