#include "bake/shading.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <unordered_map>

#include "bake/shade_fit.h"
#include "engine/math/rotation.h"

namespace tambrel::bake {
namespace {

constexpr int RAY_COUNT = 24;
// Vertices in one place share their shade if their normals round alike to this many steps.
constexpr float SHADE_NORMAL_STEPS = 4;
constexpr float DARKEST = 0.3f;
// The error in openness that is worth halving an edge for.
constexpr float TOLERANCE = 0.11f;

// A sunflower spiral lifted onto the hemisphere about z: even cover, denser toward the normal.
const std::array<Vec3, RAY_COUNT> HEMISPHERE = [] {
    constexpr float GOLDEN_ANGLE = 2.39996323f;
    std::array<Vec3, RAY_COUNT> directions;
    for (int i = 0; i < RAY_COUNT; ++i) {
        const float share = (static_cast<float>(i) + 0.5f) / RAY_COUNT;
        const float angle = GOLDEN_ANGLE * static_cast<float>(i);
        directions[i] = {std::sqrt(share) * Vec2{std::cos(angle), std::sin(angle)}, std::sqrt(1 - share)};
    }
    return directions;
}();

// Rounded values, under which vertices that are all but equal meet.
template <std::size_t N>
using Key = std::array<int, N>;

struct KeyHash {
    template <std::size_t N>
    std::size_t operator()(const Key<N>& key) const {
        return std::hash<std::string_view>{}({reinterpret_cast<const char*>(key.data()), sizeof key});
    }
};

Key<3> spotKey(Vec3 position) {
    const glm::ivec3 rounded{glm::round(position * 20000.0f)};
    return {rounded.x, rounded.y, rounded.z};
}

Key<6> placeKey(const Vertex& vertex, float normalSteps) {
    const Key<3> spot = spotKey(vertex.position);
    const glm::ivec3 normal{glm::round(vertex.normal * normalSteps)};
    return {spot[0], spot[1], spot[2], normal.x, normal.y, normal.z};
}

Key<11> wholeKey(const Vertex& vertex) {
    const Key<6> place = placeKey(vertex, 200);
    const glm::ivec3 color{vertex.color * 4000.0f};
    const glm::ivec2 uv{vertex.uv * 4000.0f};
    return {place[0], place[1], place[2], place[3], place[4], place[5],
            color.r,  color.g,  color.b,  uv.x,     uv.y};
}

class Shader {
public:
    Shader(const RayTree& occluders, const Shading& shading) : occluders_(occluders), shading_(shading) {}

    void add(const Polygon& polygon) {
        std::vector<Vertex> corners = polygon.corners;
        for (Vertex& corner : corners) corner = shaded(corner);
        const bool isLarge = glm::length(polygon.bounds().size()) > 2 * shading_.finestEdge;
        if (corners.size() > 6 && isLarge) {
            addAsWheel(corners, polygon.material);
            return;
        }
        for (std::size_t i = 2; i < corners.size(); ++i) {
            refine({corners[0], corners[i - 1], corners[i]}, polygon.material);
        }
    }

    std::vector<Patch> patches() && {
        if (shading_.reach > 0 && std::isfinite(shading_.finestEdge)) {
            evenOutShade();
            if (shading_.evenness > 0) joinEvenHalves();
        }
        for (const auto& [triangle, material] : triangles_) emit(triangle, material);

        std::vector<Patch> all;
        std::map<Key<3>, int> chunks;
        for (auto& [key, builder] : builders_) {
            builder.patch.chunk = chunks.try_emplace({key[0], key[1], key[2]}, chunks.size()).first->second;
            builder.patch.material = key[3];
            all.push_back(std::move(builder.patch));
        }
        return all;
    }

private:
    using Triangle = std::array<Vertex, 3>;

    /// Where an edge was halved.
    struct Halving {
        Vec3 from;
        Vec3 to;
        Vec3 middle;
    };

    struct Builder {
        Patch patch;
        std::unordered_map<Key<11>, std::uint32_t, KeyHash> known;
    };

    Vertex shaded(Vertex vertex) {
        vertex.color.a = 1;
        if (shading_.reach == 0) return vertex;
        const auto [entry, isNew] = openness_.try_emplace(placeKey(vertex, SHADE_NORMAL_STEPS));
        if (isNew) entry->second = openness(occluders_, vertex.position, vertex.normal, shading_.reach);
        vertex.color.a = entry->second;
        return vertex;
    }

    // A fan from one corner of a large disc would smear that corner's shade across it.
    void addAsWheel(const std::vector<Vertex>& corners, int material) {
        Vertex hub = corners[0];
        for (std::size_t i = 1; i < corners.size(); ++i) hub = blend(hub, corners[i], 1 / (i + 1.0f));
        hub = shaded(hub);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            refine({hub, corners[i], corners[(i + 1) % corners.size()]}, material);
        }
    }

    // Whether to halve an edge depends on that edge alone, so the triangles on its two sides agree.
    bool needsHalving(const Vertex& from, const Vertex& to) {
        const float length = glm::distance(from.position, to.position);
        if (length < 2 * shading_.finestEdge) return false;
        const float shade = shaded(blend(from, to, 0.5f)).color.a;
        return length > 2 * shading_.reach || std::abs(shade - (from.color.a + to.color.a) / 2) > TOLERANCE;
    }

    void refine(const Triangle& triangle, int material) {
        const auto corner = [&](int index) -> const Vertex& { return triangle[index % 3]; };
        const auto length = [&](int edge) {
            return glm::distance(corner(edge).position, corner(edge + 1).position);
        };
        std::array edges{0, 1, 2};
        std::ranges::sort(edges, std::greater{}, length);
        const auto needed = std::ranges::find_if(
            edges, [&](int edge) { return needsHalving(corner(edge), corner(edge + 1)); });
        if (needed == edges.end()) {
            triangles_.emplace_back(triangle, material);
            return;
        }

        // Halving any but a long edge makes new edges as long as the old, and might never end.
        const int edge = length(*needed) < 0.85f * length(edges[0]) ? edges[0] : *needed;
        const Vertex middle = shaded(blend(corner(edge), corner(edge + 1), 0.5f));
        halvings_.push_back({corner(edge).position, corner(edge + 1).position, middle.position});
        refine({corner(edge), middle, corner(edge + 2)}, material);
        refine({middle, corner(edge + 1), corner(edge + 2)}, material);
    }

    void evenOutShade() {
        ShadedSurface surface;
        std::unordered_map<Key<6>, int, KeyHash> known;
        for (const auto& [triangle, material] : triangles_) {
            auto& corners = surface.triangles.emplace_back();
            for (int i = 0; i < 3; ++i) {
                const auto [entry, isNew] =
                    known.try_emplace(placeKey(triangle[i], SHADE_NORMAL_STEPS), known.size());
                if (isNew) surface.corners.push_back(triangle[i]);
                corners[i] = entry->second;
            }
        }
        const auto measure = [&](const Vertex& spot) {
            return openness(occluders_, spot.position, spot.normal, shading_.reach);
        };
        const std::vector<float> shades = fitShade(surface, measure, shading_.finestEdge);
        for (std::size_t t = 0; t < triangles_.size(); ++t) {
            for (int i = 0; i < 3; ++i)
                triangles_[t].first[i].color.a = std::clamp(shades[surface.triangles[t][i]], DARKEST, 1.0f);
        }
    }

    // Where the fit left a halved edge's middle with the shade that its ends give it, the halves show nothing
    // that their whole would not, and are joined again. Only where every triangle at the middle is such a
    // half, so that no other triangle is left with a corner on the joined edge.
    void joinEvenHalves() {
        std::unordered_map<Key<3>, std::vector<std::size_t>, KeyHash> around;
        std::vector<bool> isGone(triangles_.size());
        const auto place = [&](std::size_t t) {
            for (const Vertex& corner : triangles_[t].first) around[spotKey(corner.position)].push_back(t);
        };
        for (std::size_t t = 0; t < triangles_.size(); ++t) place(t);

        // The deepest halvings were made last, and are undone first.
        for (const Halving& halving : std::views::reverse(halvings_)) {
            std::vector<std::size_t>& at = around[spotKey(halving.middle)];
            std::erase_if(at, [&](std::size_t t) { return isGone[t]; });
            const auto joined = joinedHalves(at, halving);
            if (!joined) continue;
            for (std::size_t t : at) isGone[t] = true;
            for (const auto& whole : *joined) {
                triangles_.push_back(whole);
                isGone.push_back(false);
                place(triangles_.size() - 1);
            }
        }
        std::size_t kept = 0;
        for (std::size_t t = 0; t < triangles_.size(); ++t) {
            if (!isGone[t]) triangles_[kept++] = std::move(triangles_[t]);
        }
        triangles_.resize(kept);
    }

    // The wholes of the triangles at a halving's middle, if all are halves of it that may be joined.
    std::optional<std::vector<std::pair<Triangle, int>>> joinedHalves(const std::vector<std::size_t>& at,
                                                                      const Halving& halving) const {
        if (at.empty() || at.size() % 2 != 0) return std::nullopt;
        const Key<3> middle = spotKey(halving.middle);
        const std::array ends{spotKey(halving.from), spotKey(halving.to)};
        const auto isEnd = [&](const Vertex& corner) {
            return std::ranges::count(ends, spotKey(corner.position)) > 0;
        };

        // Each half seen from its middle: the corner before it, the middle, the corner after.
        struct Half {
            const Vertex* before;
            const Vertex* middle;
            const Vertex* after;
            int material;
        };
        std::vector<Half> leading;   // end, middle, far corner
        std::vector<Half> trailing;  // middle, end, far corner
        for (std::size_t t : at) {
            const auto& [triangle, material] = triangles_[t];
            const auto m = std::ranges::find_if(
                triangle, [&](const Vertex& c) { return spotKey(c.position) == middle; });
            if (m == triangle.end()) return std::nullopt;
            const int i = static_cast<int>(m - triangle.begin());
            const Half half{&triangle[(i + 2) % 3], &triangle[i], &triangle[(i + 1) % 3], material};
            if (isEnd(*half.before) && !isEnd(*half.after)) {
                leading.push_back(half);
            } else if (isEnd(*half.after) && !isEnd(*half.before)) {
                trailing.push_back(half);
            } else {
                return std::nullopt;
            }
        }
        if (leading.size() != trailing.size()) return std::nullopt;

        // A leading half and the trailing half on the same side of the edge make one whole.
        const auto completes = [](const Half& lead, const Half& trail) {
            return trail.material == lead.material && wholeKey(*trail.middle) == wholeKey(*lead.middle) &&
                   wholeKey(*trail.before) == wholeKey(*lead.after) &&
                   spotKey(trail.after->position) != spotKey(lead.before->position);
        };
        std::vector<std::pair<Triangle, int>> wholes;
        std::vector<bool> isTaken(trailing.size());
        for (const Half& lead : leading) {
            std::size_t match = 0;
            while (match < trailing.size() && (isTaken[match] || !completes(lead, trailing[match]))) ++match;
            if (match == trailing.size()) return std::nullopt;
            const Half& trail = trailing[match];
            isTaken[match] = true;
            const float even = (lead.before->color.a + trail.after->color.a) / 2;
            if (std::abs(lead.middle->color.a - even) > shading_.evenness) return std::nullopt;
            wholes.push_back({{*lead.before, *trail.after, *lead.after}, lead.material});
        }
        return wholes;
    }

    void emit(const Triangle& triangle, int material) {
        const Vec3 centre = (triangle[0].position + triangle[1].position + triangle[2].position) / 3.0f;
        const glm::ivec3 chunk{glm::floor(centre / shading_.chunkSize)};
        Builder& builder = builders_[{chunk.x, chunk.y, chunk.z, material}];
        for (const Vertex& corner : triangle) {
            const auto [entry, isNew] = builder.known.try_emplace(wholeKey(corner), builder.known.size());
            if (isNew) builder.patch.vertices.push_back(corner);
            builder.patch.indices.push_back(entry->second);
        }
    }

    const RayTree& occluders_;
    Shading shading_;
    std::unordered_map<Key<6>, float, KeyHash> openness_;
    /// With their materials.
    std::vector<std::pair<Triangle, int>> triangles_;
    std::vector<Halving> halvings_;
    std::map<Key<4>, Builder> builders_;
};

}  // namespace

std::vector<Patch> shade(const Shape& shape, const RayTree& occluders, const Shading& shading) {
    Shader shader(occluders, shading);
    shape.forEachPolygon([&](const Polygon& polygon) { shader.add(polygon); });
    return std::move(shader).patches();
}

float openness(const RayTree& occluders, Vec3 position, Vec3 normal, float reach) {
    constexpr float CREASE = 0.5f;
    const glm::mat3 toWorld = glm::mat3_cast(lookRotation(normal));
    // Starting above thin trim keeps it from blotting the wall that it lies on.
    const Vec3 origin = position + normal * (reach * 0.03f);

    float blocked = 0;
    int hitsFromInside = 0;
    for (const Vec3 direction : HEMISPHERE) {
        const auto hit = occluders.cast({origin, toWorld * direction}, reach);
        if (!hit) continue;
        const float nearness = 1 - hit->distance / reach;
        if (hit->onFront) blocked += nearness * (1.5f - 0.5f * nearness);
        hitsFromInside += !hit->onFront;
    }
    // A vertex buried in another solid is never seen, but lends its shade to the crease beside it.
    if (hitsFromInside > RAY_COUNT / 4) return CREASE;
    return std::max(1 - blocked / RAY_COUNT, DARKEST);
}

}  // namespace tambrel::bake
