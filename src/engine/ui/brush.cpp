#include "engine/ui/brush.h"

namespace tambrel {

void Brush::fill(const Rect& rect, Color color, const std::shared_ptr<Texture>& texture,
                 const Rect& uv) const {
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    const auto at = cornersOnScreen(rect);
    color *= tint;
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
    if (clip_) {
        min = glm::max(min, clip_->min);
        max = glm::min(max, clip_->max());
    }
    clip_ = Rect{min, glm::max(max - min, 0.0f)};
}

void Brush::maskWith(std::shared_ptr<Texture> texture, const Rect& rect) {
    const auto at = cornersOnScreen(rect);
    mask_ = PaintMask{std::move(texture), at[0], at[1] - at[0], at[3] - at[0]};
}

void Brush::snapToPixel(Vec2 point) {
    const Vec2 exact = onScreen(point);
    shift += glm::round(exact) - exact;
}

Vec2 Brush::onScreen(Vec2 point) const {
    return Vec2{toScreen * Vec4{point, 0, 1}} + shift;
}

std::array<Vec2, 4> Brush::cornersOnScreen(const Rect& rect) const {
    return {onScreen(rect.min), onScreen({rect.max().x, rect.min.y}), onScreen(rect.max()),
            onScreen({rect.min.x, rect.max().y})};
}

}  // namespace tambrel
