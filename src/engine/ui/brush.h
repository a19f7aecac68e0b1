#pragma once

#include "engine/render/painter.h"

namespace tambrel {

/// Paints rectangles of one object's space, with what the objects above it have passed down.
class Brush {
public:
    static constexpr Rect WHOLE{{0, 0}, {1, 1}};

    explicit Brush(Painter& painter) : painter_(&painter) {}

    Mat4 toScreen{1};
    /// In pixels, after `toScreen`.
    Vec2 shift{};
    Color tint = WHITE;
    /// The canvas's scale: how finely text is rasterised.
    float pixelsPerUnit = 1;

    /// Without a texture, in plain colour. `uv` is the part of the texture to show.
    void fill(const Rect& rect, Color color, const std::shared_ptr<Texture>& texture = {},
              const Rect& uv = WHOLE) const;
    /// From now on paints only inside the upright screen rectangle around `rect`.
    void clipTo(const Rect& rect);
    /// From now on paints only where this texture, laid over `rect`, is opaque.
    void maskWith(std::shared_ptr<Texture> texture, const Rect& rect);
    /// Shifts so that `point` falls on a pixel's corner, where text stays sharp.
    void snapToPixel(Vec2 point);

    /// Whether a fill of `rect` would reach every pixel of a screen this large, cut by neither clip nor mask.
    bool covers(const Rect& rect, Vec2 screenSize) const;

private:
    Vec2 onScreen(Vec2 point) const;
    std::array<Vec2, 4> cornersOnScreen(const Rect& rect) const;

    Painter* painter_;
    std::optional<Rect> clip_;
    std::optional<PaintMask> mask_;
};

}  // namespace tambrel
