#include "bake/shade_fit.h"

#include <algorithm>
#include <map>

#include "bake/least_squares.h"

namespace tambrel::bake {
namespace {

/// Of what a large triangle counts for, the share that goes to the shade at its corners.
constexpr float CORNER_SHARE = 0.15f;
/// What a kink and a seam count for, against a wrong shade on a square of the grain.
constexpr float KINK_WEIGHT = 0.6f;
constexpr float SEAM_WEIGHT = 40;
/// The cosine of the angle up to which normals are of one smooth surface.
constexpr float SMOOTH = 0.85f;
constexpr float ON_EDGE = 0.0002f;

/// A triangle's side, from its lower-numbered end.
struct Edge {
    int from;
    int to;
    int opposite;

    auto operator<=>(const Edge&) const = default;
};

/// Where a point lies beside an edge: the share of the way along, and the distance.
struct Beside {
    float along;
    float distance;
};

class Fit {
public:
    Fit(const ShadedSurface& surface, float grain) : corners_(surface.corners), grain_(grain) {}

    void matchTriangle(const std::array<int, 3>& triangle, const MeasureShade& measure) {
        const auto [a, b, c] = triangle;
        const float weight =
            glm::length(glm::cross(place(b) - place(a), place(c) - place(a))) / (6 * grain_ * grain_);
        const bool isLarge = std::max({length(a, b), length(b, c), length(c, a)}) > grain_;
        for (const auto [near, one, other] : {triangle, std::array{b, c, a}, std::array{c, a, b}}) {
            wishes_.push_back(
                {{{{near, 1}}}, corners_[near].color.a, isLarge ? weight * CORNER_SHARE : weight});
            if (!isLarge) continue;
            if (length(near, one) > grain_ / 2)
                edges_.push_back({std::min(near, one), std::max(near, one), other});
            const float shade =
                measure(blend(corners_[near], blend(corners_[one], corners_[other], 0.5f), 1.0f / 3));
            wishes_.push_back({{{{near, 4.0f / 6}, {one, 1.0f / 6}, {other, 1.0f / 6}}}, shade, weight});
        }
    }

    void joinNeighbours() {
        for (int corner = 0; corner < std::ssize(corners_); ++corner)
            cells_[cellOf(place(corner))].push_back(corner);
        std::ranges::sort(edges_);
        for (std::size_t i = 0; i < edges_.size(); ++i) {
            const Edge& edge = edges_[i];
            const bool isShared =
                i + 1 < edges_.size() && edges_[i + 1].from == edge.from && edges_[i + 1].to == edge.to;
            isShared ? evenOut(edge, edges_[++i].opposite) : closeSeam(edge);
        }
    }

    std::vector<float> solve() const {
        std::vector<float> measured;
        for (const Vertex& corner : corners_) measured.push_back(corner.color.a);
        return leastSquares(wishes_, std::move(measured));
    }

private:
    using Cell = std::array<int, 3>;

    Vec3 place(int corner) const { return corners_[corner].position; }
    float length(int from, int to) const { return glm::distance(place(from), place(to)); }
    bool areSmooth(int a, int b) const { return glm::dot(corners_[a].normal, corners_[b].normal) > SMOOTH; }

    Cell cellOf(Vec3 point) const {
        const glm::ivec3 cell{glm::floor(point / (2 * grain_))};
        return {cell.x, cell.y, cell.z};
    }

    Beside beside(const Edge& edge, int corner) const {
        const Vec3 way = place(edge.to) - place(edge.from);
        const Vec3 offset = place(corner) - place(edge.from);
        const float along = glm::dot(offset, way) / glm::dot(way, way);
        return {along, glm::distance(offset, way * along)};
    }

    // The shade should fall as steeply on one side of the edge as it rises on the other.
    void evenOut(const Edge& edge, int across) {
        if (!areSmooth(edge.opposite, across)) return;
        const Beside one = beside(edge, edge.opposite);
        const Beside other = beside(edge, across);
        // A sliver's steepness would outweigh all else.
        const float scale = std::min(grain_, 5 * std::min(one.distance, other.distance));
        if (scale < ON_EDGE) return;
        const float a = scale / one.distance;
        const float b = scale / other.distance;
        const float towardsEnd = a * one.along + b * other.along;
        wishes_.push_back(
            {{{{edge.opposite, a}, {across, b}, {edge.from, towardsEnd - a - b}, {edge.to, -towardsEnd}}},
             0,
             KINK_WEIGHT * length(edge.from, edge.to) / grain_});
    }

    // A corner on the edge should have the shade that the edge has there.
    void closeSeam(const Edge& edge) {
        const Cell first = cellOf(glm::min(place(edge.from), place(edge.to)) - ON_EDGE);
        const Cell last = cellOf(glm::max(place(edge.from), place(edge.to)) + ON_EDGE);
        for (int x = first[0]; x <= last[0]; ++x) {
            for (int y = first[1]; y <= last[1]; ++y) {
                const auto end = cells_.upper_bound({x, y, last[2]});
                for (auto cell = cells_.lower_bound({x, y, first[2]}); cell != end; ++cell) {
                    for (const int corner : cell->second) tieIfOn(edge, corner);
                }
            }
        }
    }

    void tieIfOn(const Edge& edge, int corner) {
        if (corner == edge.from || corner == edge.to || !areSmooth(corner, edge.from)) return;
        const auto [along, distance] = beside(edge, corner);
        if (along < 0 || along > 1 || distance > ON_EDGE) return;
        wishes_.push_back({{{{corner, 1}, {edge.from, along - 1}, {edge.to, -along}}}, 0, SEAM_WEIGHT});
    }

    const std::vector<Vertex>& corners_;
    float grain_;
    std::vector<Wish> wishes_;
    std::vector<Edge> edges_;
    std::map<Cell, std::vector<int>> cells_;
};

}  // namespace

std::vector<float> fitShade(const ShadedSurface& surface, const MeasureShade& measure, float grain) {
    Fit fit(surface, grain);
    for (const auto& triangle : surface.triangles) fit.matchTriangle(triangle, measure);
    fit.joinNeighbours();
    return fit.solve();
}

}  // namespace tambrel::bake
