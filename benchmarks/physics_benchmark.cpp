/*
 * Times sphere casts from one fixed eye towards random points in a scene of 600 colliders. The
 * scene is built once before the timed loop, and the variants differ only in the radius and in
 * whether the common root turns before each cast.
 */
#include <benchmark/benchmark.h>

#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "support/meshes.h"

namespace tambrel {
namespace {

Vec3 somewhereInADiorama() {
    return {Random::range(-0.7f, 0.7f), Random::range(0.0f, 2.0f), Random::range(-0.7f, 0.7f)};
}

/// Among 600 colliders, of which a third are hulls or meshes of 288 triangles.
void pick(benchmark::State& state, float radius, bool turning) {
    // Set before anything is drawn, so that every variant gets the same colliders.
    Random::seed(1);
    Scene scene;
    Object* root = scene.create("root");
    for (int i = 0; i < 600; ++i) {
        Object* object = scene.create("part", root);
        object->setPose({somewhereInADiorama(), euler(somewhereInADiorama() * 180.0f)});
        object->setLocalScale(Vec3{0.07f});
        if (i % 3 != 0) {
            object->add<BoxCollider>();
            continue;
        }
        auto* collider = object->add<MeshCollider>();
        collider->mesh = ballMesh(12);
        // Only multiples of three get here, so the even ones are multiples of six: 0 and 6 are
        // convex, 3 and 9 are not, 100 of each.
        collider->convex = i % 2 == 0;
    }

    std::array<RaycastHit, 100> hits;
    const Vec3 eye{0, 1.6f, -3.65f};
    for (auto _ : state) {
        if (turning) root->setLocalRotation(euler(0, Random::range(0.0f, 360.0f), 0));
        benchmark::DoNotOptimize(
            Physics::sphereCastAll(scene, {eye, somewhereInADiorama() - eye}, radius, hits));
    }
}

BENCHMARK_CAPTURE(pick, ray, 0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pick, rayWhileAllMoves, 0, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pick, wideSphere, 0.2f, false)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tambrel
