/*
 * Turns rectangles in an object's space into quads on the screen. Every point goes through
 * `toScreen` and then `shift`. Clip and mask are fixed in screen pixels when they are set, so they
 * stay put when `toScreen` changes afterwards.
 */
#include "engine/ui/brush.h"

namespace tambrel {

void Brush::fill(const Rect& rect, Color color, const std::shared_ptr<Texture>& texture,
                 const Rect& uv) const {
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    const auto at = cornersOnScreen(rect);
    color *= tint;
    // Copies of a brush share one painter, so clip and mask are set again before each quad.
    painter_->setClip(clip_);
    painter_->setMask(mask_);
    painter_->quad(texture, {{{at[0], uv.min, color},
                              {at[1], {uv.max().x, uv.min.y}, color},
                              {at[2], uv.max(), color},
                              {at[3], {uv.min.x, uv.max().y}, color}}});
}

void Brush::clipTo(const Rect& rect) {
    Vec2 min{INFINITE};
    Vec2 max{-INFINITE};
    for (const Vec2 corner : cornersOnScreen(rect)) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    // Clips add up: a new one can narrow the earlier one but never widen it.
    if (clip_) {
        min = glm::max(min, clip_->min);
        max = glm::min(max, clip_->max());
    }
    // Clips that do not meet give an empty rectangle, not a negative one: 0 to 100 cut with 150 to
    // 200 has size max(100 - 150, 0) = 0.
    clip_ = Rect{min, glm::max(max - min, 0.0f)};
}

void Brush::maskWith(std::shared_ptr<Texture> texture, const Rect& rect) {
    const auto at = cornersOnScreen(rect);
    // A corner and two edges keep any rotation. Unlike a clip, a new mask replaces the one before.
    mask_ = PaintMask{std::move(texture), at[0], at[1] - at[0], at[3] - at[0]};
}

void Brush::snapToPixel(Vec2 point) {
    const Vec2 exact = onScreen(point);
    // A point that lands at 10.3 adds -0.3 to the shift.
    shift += glm::round(exact) - exact;
}

bool Brush::covers(const Rect& rect, Vec2 screenSize) const {
    if (clip_ || mask_ || rect.size.x <= 0 || rect.size.y <= 0) return false;
    // The corners go round a convex shape, which holds a point that lies on the same side of every edge.
    const auto at = cornersOnScreen(rect);
    const auto inside = [&](Vec2 point) {
        int left = 0;
        int right = 0;
        for (std::size_t i = 0; i < at.size(); ++i) {
            const Vec2 edge = at[(i + 1) % at.size()] - at[i];
            const Vec2 toPoint = point - at[i];
            const float side = edge.x * toPoint.y - edge.y * toPoint.x;
            left += side >= 0;
            right += side <= 0;
        }
        // Either side will do, since a mirrored transform reverses the corners. A point on an edge
        // counts for both sides, so a rectangle that just fits the screen still covers it.
        return left == 4 || right == 4;
    };
    return inside({0, 0}) && inside({screenSize.x, 0}) && inside(screenSize) && inside({0, screenSize.y});
}

Vec2 Brush::onScreen(Vec2 point) const {
    return Vec2{toScreen * Vec4{point, 0, 1}} + shift;
}

std::array<Vec2, 4> Brush::cornersOnScreen(const Rect& rect) const {
    return {onScreen(rect.min), onScreen({rect.max().x, rect.min.y}), onScreen(rect.max()),
            onScreen({rect.min.x, rect.max().y})};
}

}  // namespace tambrel
