/*
 * Gathers triangles in `vertices_` and draws them in one go when the texture, clip or mask
 * changes, on `flush`, or when the painter ends. `draw` reads those three from the members, so
 * each change flushes before it stores the new value. A quad that can be copied is drawn alone,
 * without blending.
 */
#include "engine/render/painter.h"

#include "engine/render/gpu/flat.h"
#include "engine/render/gpu/screen_buffer.h"

namespace tambrel {
namespace {

/// How far from a whole pixel a layout's rounding may leave an edge.
constexpr float PIXEL_TOLERANCE = 0.05f;

bool isNear(Vec2 a, Vec2 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Vec2{PIXEL_TOLERANCE}));
}

/// Where the quad shows the whole texture upright and untinted, if it does.
std::optional<Rect> plainRect(const std::array<PaintVertex, 4>& corners) {
    Vec2 min{INFINITE};
    Vec2 max{-INFINITE};
    for (const PaintVertex& corner : corners) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
    }
    const bool plain = std::ranges::all_of(corners, [&](const PaintVertex& corner) {
        // Each corner must lie where its uv says: in a box from (10, 20) to (110, 70), uv (1, 0)
        // belongs at (110, 20). Flipped or cropped images fail.
        return corner.color == WHITE && corner.uv == glm::round(corner.uv) &&
               isNear(corner.position, min + (max - min) * corner.uv);
    });
    return plain ? std::optional{Rect{min, max - min}} : std::nullopt;
}

Vec2 maskUv(const PaintMask& mask, Vec2 position) {
    const glm::mat2 edges{mask.right, mask.up};
    // Solves position = origin + right * u + up * v. Edges that are parallel or have no length
    // allow no inverse, so every point then falls outside the texture.
    return glm::determinant(edges) == 0 ? Vec2{-1} : glm::inverse(edges) * (position - mask.origin);
}

}  // namespace

Painter::Painter() = default;

Painter::Painter(RenderTexture& target) : target_(&target) {}

Painter::~Painter() {
    flush();
}

void Painter::triangles(std::shared_ptr<const Texture> texture, std::span<const PaintVertex> vertices) {
    // Without a context it is this call that throws, not the destructor.
    Gpu::require();
    if (texture != texture_) flush();
    texture_ = std::move(texture);
    // Leftover vertices that make no whole triangle are dropped: of 7, 6 are kept.
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end() - vertices.size() % 3);
}

void Painter::quad(std::shared_ptr<const Texture> texture, const std::array<PaintVertex, 4>& corners) {
    const auto rect = texture && texture->isOpaque() && !mask_ ? plainRect(corners) : std::nullopt;
    // Even paint with the same texture goes first, so that `draw` finds this quad alone in
    // `vertices_`.
    if (rect) flush();
    // Without vertices this only checks for the context and switches the texture.
    triangles(std::move(texture), {});
    Gpu::appendQuad(vertices_, corners);
    if (rect) draw(rect);
}

void Painter::image(std::shared_ptr<const Texture> texture, const Rect& rect, Color color, const Rect& uv) {
    const auto corner = [&](Vec2 at) {
        return PaintVertex{rect.min + rect.size * at, uv.min + uv.size * at, color};
    };
    quad(std::move(texture), {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Painter::clear(Color color) {
    // Waiting paint was asked for earlier, so it must not land on top of the cleared target.
    flush();
    target_ ? Gpu::bindTarget(*target_) : Gpu::ScreenBuffer::bind(true);
    Gpu::clearColor(Gpu::premultiplied(glm::clamp(color, 0.0f, 1.0f)));
}

void Painter::setClip(std::optional<Rect> clip) {
    if (clip != clip_) flush();
    clip_ = clip;
}

void Painter::setMask(std::optional<PaintMask> mask) {
    if (mask != mask_) flush();
    mask_ = std::move(mask);
}

void Painter::flush() {
    if (!vertices_.empty()) draw(std::nullopt);
}

void Painter::draw(const std::optional<Rect>& copy) {
    const Vec2 size = target_ ? target_->size() : Gpu::ScreenBuffer::size();
    std::vector<Gpu::FlatVertex> flat;
    flat.reserve(vertices_.size());
    // Pixels become clip space, -1…1: in a target of 800 by 600, (400, 150) becomes (0, -0.5).
    for (const PaintVertex& vertex : vertices_) {
        flat.push_back({Vec4{vertex.position / size * 2.0f - 1.0f, 0, 1}, vertex.uv,
                        Gpu::premultiplied(glm::clamp(vertex.color, 0.0f, 1.0f)),
                        mask_ ? maskUv(*mask_, vertex.position) : Vec2{}});
    }
    vertices_.clear();

    if (target_) {
        Gpu::bindTarget(*target_);
    } else {
        // True only if the copy covers the whole screen, so that nothing drawn before stays
        // visible.
        Gpu::ScreenBuffer::bind(copy && !clip_ && isNear(copy->min, {}) && isNear(copy->size, size));
    }
    Gpu::setScissor(clip_);
    Gpu::setState({.blend = !copy});
    // The texture needs no smoothing if its size matches and it starts on a whole pixel: a start
    // at 10.02 counts, one at 10.5 does not.
    const bool pixelForPixel =
        copy && isNear(copy->size, texture_->size()) && isNear(copy->min, glm::round(copy->min));
    // If `copyPixels` returns false, the quad is drawn as triangles below.
    if (pixelForPixel && !clip_ && !mask_ && Gpu::copyPixels(*texture_, glm::round(copy->min))) return;
    Gpu::drawFlat(flat, {.texture = texture_.get(),
                         .smooth = !pixelForPixel,
                         .tinted = !copy,
                         .masked = mask_.has_value(),
                         .mask = mask_ ? mask_->texture.get() : nullptr});
}

}  // namespace tambrel
