/*
 * Draws triangles into a grid of 8 by 8 pixel tiles on the processor, to tell which boxes lie
 * wholly behind them. `clear` sizes the grid and must come first; `cover` then cuts a triangle
 * into pixel rows, and `coverTile` raises a tile's hidden distance once its pixels are full.
 * `hides` compares a box with the tiles it touches. Between two clears a tile's value only rises,
 * so leaving a triangle out merely hides less.
 */
#include "engine/render/gpu/occlusion.h"

#include <algorithm>
#include <utility>

namespace tambrel::Gpu {
namespace {

constexpr int TILE = Occlusion::TILE;
constexpr std::uint64_t WHOLE_TILE = ~std::uint64_t{0};
/// In pixels. Rounding must not open a seam between neighbours.
constexpr float OVERLAP = 1.0f / 256;
/// What is painted on a surface must not be hidden by it.
constexpr float DEPTH_MARGIN = 0.999f;

/// A triangle's pixels, row by row.
class Rows {
public:
    struct Span {
        int begin = 0;
        int end = 0;
    };

    Rows(Occlusion::Triangle corners, const PixelBox& box) : box_(box) {
        std::ranges::sort(corners, {}, [](Vec3 corner) { return corner.y; });
        // The corners are sorted by y, so the height is never negative; the floor keeps a level
        // edge from dividing by zero.
        const auto edge = [](Vec2 from, Vec2 to) {
            return Edge{from, (to.x - from.x) / std::max(to.y - from.y, 1e-6f)};
        };
        long_ = edge(corners[0], corners[2]);
        lower_ = edge(corners[0], corners[1]);
        upper_ = edge(corners[1], corners[2]);
        top_ = corners[2].y;
    }

    Span operator[](int row) const {
        const float y = static_cast<float>(row) + 0.5f;
        if (y < long_.from.y || y > top_) return {};
        const float one = long_.at(y);
        const float other = (y < upper_.from.y ? lower_ : upper_).at(y);
        return {centresBefore(std::min(one, other) - OVERLAP), centresBefore(std::max(one, other) + OVERLAP)};
    }

private:
    struct Edge {
        Vec2 from;
        float slope;

        float at(float y) const { return from.x + (y - from.y) * slope; }
    };

    // Counts the pixel centres before x: 2.6 + 0.5 is cut to 3, for the centres 0.5, 1.5 and 2.5.
    // Clamping comes before the cast, since a nearly level edge can reach far outside the range of
    // an int.
    int centresBefore(float x) const {
        return static_cast<int>(std::min<float>(std::max<float>(x + 0.5f, box_.min.x), box_.max.x));
    }

    PixelBox box_;
    Edge long_, lower_, upper_;
    float top_;
};

std::uint64_t pixelsOfTile(const std::array<Rows::Span, TILE>& spans, int left) {
    // The bits from column x on. With `left` 8, a span from 10 to 13 leaves bits 2 to 4, which is
    // 0x1C; an empty span leaves none.
    const auto from = [&](int x) { return 0xFFu << std::min(std::max(x - left, 0), TILE); };
    std::uint64_t pixels = 0;
    for (const Rows::Span& span : spans)
        pixels = pixels << TILE | (from(span.begin) & ~from(span.end) & 0xFF);
    return pixels;
}

}  // namespace

void Occlusion::clear(Vec2i size) {
    const Vec2i tiles = (size + TILE - 1) / TILE;
    columns_ = tiles.x;
    // Nearness 0 is endlessly far, so a tile that nothing has covered hides nothing.
    hiddenBelow_.assign(tiles.x * tiles.y, 0);
    patchworks_.assign(tiles.x * tiles.y, {});
}

void Occlusion::cover(const Triangle& triangle, const PixelBox& box) {
    const auto [a, b, c] = triangle;
    const Vec3 normal = glm::cross(b - a, c - a);
    const Vec2 slope = -Vec2{normal} / normal.z;
    const float farthest = std::min({a.z, b.z, c.z});
    // Picks the tile corner where the plane is farthest: 0 along an axis where nearness rises,
    // else 8. A slope of (0.01, -0.02) picks (0, 8).
    const Vec2 farthestOfTile = glm::step(slope, Vec2{0}) * float{TILE} - Vec2{a};

    const Rows rows{triangle, box};
    for (int bottom = box.min.y / TILE * TILE; bottom < box.max.y; bottom += TILE) {
        std::array<Rows::Span, TILE> spans;
        Rows::Span any{box.max.x, 0};
        Rows::Span all{0, box.max.x};
        for (int row = 0; row < TILE; ++row) {
            const Rows::Span span = spans[row] = rows[bottom + row];
            // An empty row is {0, 0}, which would drag `any` to column 0. In `all` it is wanted,
            // as it leaves no tile whole.
            if (span.begin < span.end) any = {std::min(any.begin, span.begin), std::max(any.end, span.end)};
            all = {std::max(all.begin, span.begin), std::min(all.end, span.end)};
        }
        for (int left = any.begin / TILE * TILE; left < any.end; left += TILE) {
            const int tile = bottom / TILE * columns_ + left / TILE;
            // Within a tile the plane runs on past the triangle's edges, so its farthest corner
            // sets the lower bound.
            const float nearness =
                std::max(farthest, a.z + glm::dot(slope, Vec2(left, bottom) + farthestOfTile)) * DEPTH_MARGIN;
            if (nearness <= hiddenBelow_[tile]) continue;
            const bool isWhole = left >= all.begin && left + TILE <= all.end;
            coverTile(tile, isWhole ? WHOLE_TILE : pixelsOfTile(spans, left), nearness);
        }
    }
}

void Occlusion::coverTile(int tile, std::uint64_t pixels, float nearness) {
    Patchwork& patchwork = patchworks_[tile];
    if (pixels == WHOLE_TILE) {
        hiddenBelow_[tile] = nearness;
        // A patchwork no nearer than this could add nothing once filled.
        if (patchwork.nearness <= nearness) patchwork = {};
    } else if (pixels & ~patchwork.pixels) {
        // The farthest piece decides: pieces at 0.5 and 0.3 that fill a tile together hide what is
        // below 0.3.
        patchwork.nearness = patchwork.pixels ? std::min(patchwork.nearness, nearness) : nearness;
        patchwork.pixels |= pixels;
        if (patchwork.pixels == WHOLE_TILE) hiddenBelow_[tile] = std::exchange(patchwork, {}).nearness;
    }
}

bool Occlusion::hides(const PixelBox& box, float nearness) const {
    const Vec2i first = Vec2i{box.min} / TILE;
    const Vec2i last = (Vec2i{box.max} - 1) / TILE;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (nearness >= hiddenBelow_[y * columns_ + x]) return false;
        }
    }
    return true;
}

}  // namespace tambrel::Gpu
