#include "engine/render/gpu/sieve.h"

#include <bit>

#include "engine/core/parallel.h"

namespace tambrel::Gpu {
namespace {

/// In pixels: how far the device's rounding may move a corner.
constexpr float SNAP = 1.0f / 128;
/// In pixels. A smaller triangle costs more as an occluder than it saves.
constexpr float OCCLUDER_AREA = 20;
/// The rows of pixels that one thread covers at a time.
constexpr int BAND = 8 * Occlusion::TILE;

// Four numbers that are worked on at once.
using Floats = float __attribute__((vector_size(16)));
using Ints = int __attribute__((vector_size(16)));

Floats least(Floats a, Floats b) {
    return a < b ? a : b;
}

Floats most(Floats a, Floats b) {
    return a > b ? a : b;
}

struct Corner {
    /// x and y in pixels, and the nearness. Before the near plane: no number, no number and infinity.
    Floats place;
    /// How many pixel centres lie before it in x and y, at the least; and, negated, at the most.
    Floats centres;
};

void project(std::span<const Vec3> places, const Mat4& toClip, const Raster& raster, Corner* corners) {
    const auto columns = std::bit_cast<std::array<Floats, 4>>(toClip);
    const Vec2 pixels = raster.size;
    const Floats size{pixels.x, pixels.y, pixels.x, pixels.y};
    // Samples lie all over a pixel, so with several of them no triangle is too small.
    const float slack = raster.multisampled ? 0.5f + SNAP : SNAP;
    const Floats toCentres = 0.5f + Floats{-slack, -slack, slack, slack};

    for (const Vec3 place : places) {
        const Floats clip = columns[0] * place.x + columns[1] * place.y + columns[2] * place.z + columns[3];
        if (clip[2] > -clip[3]) {
            const float nearness = 1 / clip[3];
            const Floats onTarget = (Floats{clip[0], clip[1], clip[0], clip[1]} * nearness + 1) * size * 0.5f;
            const Ints centres =
                __builtin_convertvector(least(most(onTarget + toCentres, Floats{}), size), Ints);
            *corners++ = {Floats{onTarget[0], onTarget[1], nearness},
                          __builtin_convertvector(centres, Floats) * Floats{1, 1, -1, -1}};
        } else {
            *corners++ = {Floats{NAN, NAN, INFINITE}, Floats{0, 0, -pixels.x, -pixels.y}};
        }
    }
}

template <class T>
T* roomFor(std::size_t count, std::vector<T>& items) {
    if (items.size() < count) items.resize(count);
    return items.data();
}

}  // namespace

Wireframe::Wireframe(const Mesh& mesh, const SubMesh& subMesh)
    : indices(mesh.indices.begin() + subMesh.firstIndex,
              mesh.indices.begin() + subMesh.firstIndex + subMesh.indexCount / 3 * 3) {
    // Equal places come close together, so a small table of recent ones finds nearly all.
    constexpr int TABLE_BITS = 10;
    std::array<std::uint32_t, 1 << TABLE_BITS> recent{};
    corners.reserve(indices.size());
    for (const std::uint32_t index : indices) {
        const Vec3 place = mesh.vertices[index].position;
        const auto [x, y, z] = std::bit_cast<std::array<std::uint32_t, 3>>(place);
        std::uint32_t& known =
            recent[(x * 0x9E3779B1u + y * 0x85EBCA77u + z * 0xC2B2AE3Du) >> (32 - TABLE_BITS)];
        if (places.empty() || places[known] != place) {
            known = static_cast<std::uint32_t>(places.size());
            places.push_back(place);
        }
        corners.push_back(known);
    }
}

void Sieve::begin(const Raster& raster) {
    raster_ = raster;
    batches_.clear();
    triangleCount_ = 0;
}

std::size_t Sieve::add(const Wireframe& wireframe, const Mat4& toClip, Faces faces, bool hides) {
    // The occlusion knows only of pixels' centres, and other samples would see through its slits.
    batches_.push_back({&wireframe, toClip, faces, hides && !raster_.multisampled, triangleCount_});
    triangleCount_ += wireframe.indices.size() / 3;
    return batches_.size() - 1;
}

void Sieve::sift() {
    roomFor(triangleCount_, candidates_);
    roomFor(3 * triangleCount_, indices_);
    inParallel(batches_.size(), [&](std::size_t i) { findCandidates(batches_[i]); });

    const bool isOccluded = std::ranges::any_of(batches_, &Batch::hides);
    if (isOccluded) {
        occlusion_.clear(raster_.size);
        inParallel((raster_.size.y + BAND - 1) / BAND,
                   [&](std::size_t i) { coverBand(static_cast<int>(i) * BAND); });
    }
    inParallel(batches_.size(), [&](std::size_t i) { keepUnhidden(batches_[i], isOccluded); });
}

std::span<const std::uint32_t> Sieve::survivors(std::size_t batch) const {
    return std::span{indices_}.subspan(3 * batches_[batch].start, 3 * batches_[batch].count);
}

std::span<const std::uint32_t> Sieve::allSurvivors() const {
    return std::span{indices_}.first(3 * triangleCount_);
}

void Sieve::findCandidates(Batch& batch) {
    const Wireframe& wireframe = *batch.wireframe;
    thread_local std::vector<Corner> scratch;
    Corner* const projected = roomFor(wireframe.places.size(), scratch);
    project(wireframe.places, batch.toClip, raster_, projected);

    const float front = batch.faces == Faces::Both ? 0 : batch.faces == Faces::Clockwise ? -1 : 1;
    const float occluderArea = batch.hides ? OCCLUDER_AREA : INFINITE;
    Candidate* const first = candidates_.data() + batch.start;
    Candidate* next = first;
    for (std::uint32_t i = 0; i < wireframe.corners.size(); i += 3) {
        const Corner& a = projected[wireframe.corners[i]];
        const Corner& b = projected[wireframe.corners[i + 1]];
        const Corner& c = projected[wireframe.corners[i + 2]];
        const Ints centres = __builtin_convertvector(least(least(a.centres, b.centres), c.centres), Ints);
        const PixelBox box{{centres[0], centres[1]}, {-centres[2], -centres[3]}};
        const float nearness = most(most(a.place, b.place), c.place)[2];
        const Floats ab = b.place - a.place;
        const Floats ac = c.place - a.place;
        const Floats sides = most(ab, -ab) + most(ac, -ac);
        const float area = (ab[0] * ac[1] - ab[1] * ac[0]) / 2;

        const bool facesAway = area * front < -SNAP * (sides[0] + sides[1]);
        const bool isCutOff = least(least(a.place, b.place), c.place)[2] == INFINITE;
        const bool mayShow = (box.min.x < box.max.x) & (box.min.y < box.max.y) & !facesAway & !isCutOff;
        // Always written and only sometimes kept, because a branch here could not be predicted.
        *next = {box, nearness, i};
        next += mayShow;
        if (mayShow & ((front == 0 ? std::abs(area) : area * front) > occluderArea)) {
            const auto vector = [](Floats place) { return Vec3{place[0], place[1], place[2]}; };
            batch.occluders.push_back({{vector(a.place), vector(b.place), vector(c.place)}, box, nearness});
        }
    }
    batch.count = next - first;
}

void Sieve::coverBand(int bottom) {
    thread_local std::vector<std::pair<float, const Occluder*>> nearestFirst;
    nearestFirst.clear();
    for (const Batch& batch : batches_) {
        for (const Occluder& occluder : batch.occluders) {
            if ((occluder.box.max.y > bottom) & (occluder.box.min.y < bottom + BAND))
                nearestFirst.emplace_back(-occluder.nearness, &occluder);
        }
    }
    std::ranges::stable_sort(nearestFirst, {}, [](const auto& entry) { return entry.first; });

    for (const auto& [order, occluder] : nearestFirst) {
        PixelBox box = occluder->box;
        box.min.y = static_cast<std::int16_t>(std::max<int>(box.min.y, bottom));
        box.max.y = static_cast<std::int16_t>(std::min<int>(box.max.y, bottom + BAND));
        if (!occlusion_.hides(box, occluder->nearness)) occlusion_.cover(occluder->triangle, box);
    }
}

void Sieve::keepUnhidden(Batch& batch, bool isOccluded) {
    std::uint32_t* next = indices_.data() + 3 * batch.start;
    for (const Candidate& candidate : std::span{candidates_}.subspan(batch.start, batch.count)) {
        if (isOccluded && occlusion_.hides(candidate.box, candidate.nearness)) {
            --batch.count;
        } else {
            next = std::copy_n(&batch.wireframe->indices[candidate.firstIndex], 3, next);
        }
    }
}

}  // namespace tambrel::Gpu
