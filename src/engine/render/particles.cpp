/*
 * Emits particles over time and works out where they are when they are drawn. `update` moves the
 * clock through `advance`, which drops expired particles, finds the stretch of the run that this
 * frame covers and calls `emit` for every birth in it. `emit` stores only the state at birth, from
 * which `billboards` computes the present one. Play, stop and clear reach the whole family through
 * `forFamily`. Every random value comes from `random_`, which `awake` seeds before it starts the
 * system, since prewarming already emits.
 */
#include "engine/render/particles.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace tambrel {
namespace {

// A `duration` of 0 would otherwise make `advance` divide by zero.
constexpr float SHORTEST_RUN = 0.01f;
constexpr float PREWARM_STEP = 0.1f;

template <class T>
T overLife(const std::vector<T>& values, float life) {
    // Three values at life 0.75 give place 1.5, halfway between the second and third. At life 1
    // the cap on the index keeps it inside the list.
    if (values.empty()) return T{1};
    const float place = life * static_cast<float>(values.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return lerp(values[before], values[std::min(before + 1, values.size() - 1)],
                place - static_cast<float>(before));
}

float meanScale(const Mat4& transform) {
    // The cube root of the change in volume: scales of 1, 2 and 4 give 2. Mirroring makes the
    // determinant negative, hence `abs`.
    return std::cbrt(std::abs(glm::determinant(glm::mat3{transform})));
}

}  // namespace

void Burst::describe(Fields& fields) {
    fields("time", time);
    fields("count", count);
}

template <class Call>
void ParticleSystem::forFamily(bool withChildren, Call call) {
    const auto visit = [&](Object& member) {
        for (ParticleSystem* system : member.getAll<ParticleSystem>()) {
            // A system activated in this frame restarts before the call. Otherwise its next
            // `update` would restart it and undo a `stop`.
            system->noticeActivation();
            call(*system);
        }
    };
    withChildren ? object()->walk(visit) : visit(*object());
}

void ParticleSystem::play(bool withChildren) {
    forFamily(withChildren, [](ParticleSystem& system) { system.begin(); });
}

void ParticleSystem::stop(bool withChildren) {
    forFamily(withChildren, [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::clear(bool withChildren) {
    forFamily(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

int ParticleSystem::particleCount() const {
    return static_cast<int>(particles_.size());
}

void ParticleSystem::awake() {
    // Neighbouring torches should not flicker in step, yet every run should look the same.
    random_.seed(std::hash<std::string>{}(object()->path()) + scene().all<ParticleSystem>().size() +
                 std::hash<float>{}(glm::dot(object()->position(), Vec3{1, 3, 7})));
    // Marks this frame as seen, or the first `update` could take the gap for an activation and
    // start again.
    lastFrame_ = Time::frameCount();
    startAfresh();
}

void ParticleSystem::update() {
    noticeActivation();
    // Once emission is over and no particle is left, the clock stands still. A start delay counts
    // as emitting, so it still runs down.
    if (isPlaying()) advance(Time::deltaTime());
}

// A system that missed a frame was inactive.
void ParticleSystem::noticeActivation() {
    // Stores this frame and compares it with the one stored before. Last seen in 10 and now in 12,
    // the system missed 11 and restarts; a second call in the same frame gives 0 and does nothing.
    if (isLive() && Time::frameCount() - std::exchange(lastFrame_, Time::frameCount()) > 1) startAfresh();
}

void ParticleSystem::startAfresh() {
    particles_.clear();
    if (!playOnAwake) return;
    // `begin` returns at once while this is set.
    emitting_ = false;
    begin();
}

void ParticleSystem::begin() {
    if (emitting_) return;
    emitting_ = true;
    // Negative time is the delay: `advance` emits nothing until it passes 0.
    runTime_ = -startDelay;
    owed_ = 0;
    if (!prewarm || !looping || !particles_.empty()) return;
    // A prewarmed start skips the delay and runs through the longest lifetime in small steps, so
    // that particles of all ages are there at once.
    runTime_ = 0;
    for (float warmed = 0; warmed < lifetime[1]; warmed += PREWARM_STEP) advance(PREWARM_STEP);
}

void ParticleSystem::advance(float seconds) {
    clock_ += seconds;
    // Done before any birth, to make room under `maxParticles`.
    std::erase_if(particles_,
                  [&](const Particle& particle) { return clock_ - particle.birth >= particle.lifetime; });
    if (!emitting_) return;

    const double run = std::max(duration, SHORTEST_RUN);
    // Emission covers `from` to `to`, without the delay and, unless looping, without time past the
    // end. With a duration of 1, a step from 0.95 to 1.05 emits for 0.05 seconds and then ends.
    const double from = std::max(runTime_, 0.0);
    runTime_ += seconds;
    const double to = looping ? runTime_ : std::min(runTime_, run);
    emitting_ = looping || runTime_ < run;
    if (to <= from) return;

    // Each is born at its own moment within the frame, so that slow frames make no clumps.
    owed_ += std::max(rate, 0.0f) * static_cast<float>(to - from);
    // The fraction left in `owed_` carries over to the next frame. With 2.5 owed at a rate of 10,
    // two are born, aged 0.15 and 0.05 seconds, and 0.5 stays.
    for (; owed_ >= 1; owed_ -= 1) emit(rate > 0 ? (owed_ - 1) / rate : 0);
    for (const Burst& burst : bursts) {
        // The first time at or after `from` when the burst comes round. With runs of 1 second, a
        // burst at 0.25 and a frame from 1.9 to 2.3, that is 2.25. One due exactly at `to` waits
        // for the next frame, so it is not emitted twice.
        const double due = burst.time + std::max(std::ceil((from - burst.time) / run), 0.0) * run;
        for (int i = 0; due < to && i < burst.count; ++i) emit(static_cast<float>(runTime_ - due));
    }
}

void ParticleSystem::emit(float age) {
    // Births over the limit are lost, not put off.
    if (particleCount() >= maxParticles) return;

    const float turn = draw({0, 2 * PI});
    const Vec3 outward{std::cos(turn), 0, std::sin(turn)};
    Vec3 position{};
    Vec3 direction = UP;
    switch (emitter) {
        case EmitterShape::Cone: {
            // The root spreads births evenly over the disc's area: a quarter of them fall within
            // half the radius. The same value sets the tilt, so the centre shoots straight up and
            // the rim at the full angle.
            const float spread = std::sqrt(draw({0, 1}));
            const float tilt = spread * angle * DEG_TO_RAD;
            position = outward * radius * spread;
            direction = UP * std::cos(tilt) + outward * std::sin(tilt);
            break;
        }
        case EmitterShape::Sphere: {
            // Even heights give directions spread evenly over the sphere, and the cube root below
            // fills its volume evenly.
            const float height = draw({-1, 1});
            direction = UP * height + outward * std::sqrt(1 - height * height);
            position = direction * radius * std::cbrt(draw({0, 1}));
            break;
        }
        case EmitterShape::Box:
            position = boxSize * Vec3{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
            break;
        case EmitterShape::Ring:
            position = outward * radius;
            direction = outward;
            break;
    }

    Particle particle{.birth = clock_ - age,
                      .lifetime = draw(lifetime),
                      .position = position,
                      .velocity = direction * draw(speed),
                      .size = draw(size),
                      .angle = spin == Vec2{} ? 0 : draw({0, 360}),
                      .spin = draw(spin),
                      .color = colors.empty() ? WHITE : colors[random_() % colors.size()]};
    if (worldSpace) {
        const Mat4 toWorld = emitterToWorld();
        // The 1 lets the position take on the emitter's place; the 0 gives the velocity only its
        // rotation and scale.
        particle.position = toWorld * Vec4{particle.position, 1};
        particle.velocity = toWorld * Vec4{particle.velocity, 0};
    }
    // In a long frame a particle may already have outlived its time.
    if (age < particle.lifetime) particles_.push_back(particle);
}

Mat4 ParticleSystem::emitterToWorld() const {
    if (scalingMode == ScalingMode::Hierarchy) return object()->localToWorld();
    return composeTransform(object()->position(), object()->rotation(), object()->localScale());
}

float ParticleSystem::draw(Vec2 range) {
    return lerp(range[0], range[1], static_cast<float>(random_()) / static_cast<float>(random_.max()));
}

std::vector<Billboard> ParticleSystem::billboards() const {
    const Mat4 emitterPlace = emitterToWorld();
    // World-space particles were transformed at birth, but their size still follows the emitter's
    // present scale.
    const Mat4 toWorld = worldSpace ? Mat4{1} : emitterPlace;
    const float scale = meanScale(emitterPlace);

    std::vector<Billboard> all;
    all.reserve(particles_.size());
    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(clock_ - particle.birth);
        const float life = clamp01(age / particle.lifetime);
        // The exact flight under a steady pull and a drag in proportion to speed.
        const bool slows = drag > 0.01f;
        // The distance covered per unit of starting speed. With drag 1 and age 1 it is about 0.63,
        // and the fall below is about 0.37 times gravity instead of 0.5. Very small drags take the
        // plain formula, which avoids dividing by almost nothing.
        const float coasted = slows ? -std::expm1(-drag * age) / drag : age;
        const float fallen = gravity * (slows ? (age - coasted) / drag : age * age / 2);
        const Vec3 position = toWorld * Vec4{particle.position + particle.velocity * coasted, 1};
        // The fall is applied after the transform, so it follows the world's y axis even when the
        // object is tilted.
        all.push_back({position - UP * fallen * scale, particle.size * scale * overLife(sizeOverLife, life),
                       particle.angle + particle.spin * age, particle.color * overLife(colorOverLife, life)});
    }
    return all;
}

void ParticleSystem::describe(Fields& fields) {
    fields("playOnAwake", playOnAwake);
    fields("looping", looping);
    fields("prewarm", prewarm);
    fields("duration", duration);
    fields("startDelay", startDelay);
    fields("rate", rate);
    fields("bursts", bursts);
    fields("maxParticles", maxParticles);
    fields.choice("emitter", emitter, {"cone", "sphere", "box", "ring"});
    fields("radius", radius);
    fields("angle", angle);
    fields("boxSize", boxSize);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("spin", spin);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("colors", colors);
    fields("colorOverLife", colorOverLife);
    fields("sizeOverLife", sizeOverLife);
    // The words follow the order of the enumerators, as do the other two choices.
    fields.choice("shape", shape, {"softDisc", "disc", "star", "square", "ring", "puff"});
    fields("additive", additive);
    fields("worldSpace", worldSpace);
    fields.choice("scalingMode", scalingMode, {"hierarchy", "local"});
}

}  // namespace tambrel
