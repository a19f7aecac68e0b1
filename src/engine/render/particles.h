#pragma once

#include <random>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace tambrel {

enum class EmitterShape { Cone, Sphere, Box, Ring };
enum class ParticleShape { SoftDisc, Disc, Star, Square, Ring, Puff };
enum class ScalingMode { Hierarchy, Local };

struct Burst {
    /// Seconds into each run.
    float time = 0;
    int count = 10;

    void describe(Fields& fields);
};

/// A particle as it is now, in the world.
struct Billboard {
    Vec3 position;
    float size;
    /// In degrees.
    float angle;
    Color color;
};

/// Emits flat shapes that face the camera. A range is [least, most], and each particle draws its own value
/// from it. Lengths are in the object's units. It never draws on the game's `Random`.
class ParticleSystem : public Behaviour {
public:
    /// Plays from the start, and again whenever its object is activated.
    bool playOnAwake = true;
    /// Whether one run follows another.
    bool looping = true;
    /// Whether a looping system starts as if it had long been playing.
    bool prewarm = false;
    /// Seconds of one run.
    float duration = 1;
    /// Seconds from `play` to the first run.
    float startDelay = 0;
    /// Particles a second.
    float rate = 10;
    /// Particles that come all at once.
    std::vector<Burst> bursts;
    int maxParticles = 500;

    /// "cone": from a disc, upward within `angle`. "sphere": from a ball, outward. "box": from a box, upward.
    /// "ring": from a level circle, outward. Up is the object's y axis.
    EmitterShape emitter = EmitterShape::Cone;
    /// Of the disc, ball or circle.
    float radius = 0.01f;
    /// Degrees from a cone's axis to its side.
    float angle = 20;
    Vec3 boxSize{0.1f};

    /// Range, in seconds.
    Vec2 lifetime{1, 1};
    /// Range, in units a second.
    Vec2 speed{0.1f, 0.1f};
    /// Range of the width.
    Vec2 size{0.02f, 0.02f};
    /// Range, in degrees a second. Particles that spin also start at any angle.
    Vec2 spin{};
    /// Acceleration down the world's y axis; negative rises.
    float gravity = 0;
    /// How quickly speed is lost: to about a third in 1 / `drag` seconds.
    float drag = 0;

    /// Each particle takes one of these; white if there are none.
    std::vector<Color> colors;
    /// Factors spread evenly over a particle's life; an empty list changes nothing.
    std::vector<Color> colorOverLife{WHITE, WHITE, Color{1, 1, 1, 0}};
    std::vector<float> sizeOverLife;
    /// "softDisc", "disc", "star", "square", "ring" or "puff" (a small shaded cloud).
    ParticleShape shape = ParticleShape::SoftDisc;
    /// Adds light, as fire does, instead of covering what is behind.
    bool additive = false;

    /// Whether particles stay behind when the object moves.
    bool worldSpace = false;
    /// "hierarchy": scaled like any object. "local": by the object's own scale alone.
    ScalingMode scalingMode = ScalingMode::Hierarchy;

    /// Begins a run, unless one is under way.
    void play(bool withChildren = true);
    /// Emits no more; particles live out their time.
    void stop(bool withChildren = true);
    /// Removes all particles.
    void clear(bool withChildren = true);
    /// Emitting, or with particles left.
    bool isPlaying() const { return emitting_ || particleCount() > 0; }
    int particleCount() const;

    /// The living particles, oldest first.
    std::vector<Billboard> billboards() const;

    void awake() override;
    void update() override;
    void describe(Fields& fields) override;

private:
    /// Only its birth is kept: the flight is worked out when it is drawn, so undrawn frames cost little.
    struct Particle {
        double birth;
        float lifetime;
        Vec3 position;
        Vec3 velocity;
        float size;
        float angle;
        float spin;
        Color color;
    };

    template <class Call>
    void forFamily(bool withChildren, Call call);
    void begin();
    void noticeActivation();
    void startAfresh();
    void advance(float seconds);
    void emit(float age);
    Mat4 emitterToWorld() const;
    float draw(Vec2 range);

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    double clock_ = 0;
    double runTime_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
    int lastFrame_ = 0;
};

}  // namespace tambrel
