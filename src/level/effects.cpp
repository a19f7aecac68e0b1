/*
 * Copies effect templates into their scene, with an optional timed removal, and rescales particle
 * systems.
 */
#include "level/effects.h"

#include "engine/render/particles.h"
#include "engine/scene/scene.h"

namespace tambrel {

Object* spawnEffect(const Object* effect, Vec3 position) {
    Object* copy = effect->scene().instantiate(effect);
    copy->setPosition(position);
    // Activation comes after the move, so that the effect does not start at the template's
    // position.
    copy->setActive(true);
    return copy;
}

Object* spawnEffect(Level& level, const Object* effect, Vec3 position, float lifetime) {
    if (!effect) return nullptr;

    Object* copy = spawnEffect(effect, position);
    // The callback keeps a plain pointer, so the copy must not be destroyed elsewhere before its
    // time is up.
    ZelmTween::tweenTime(level.twPlayer, lifetime, [copy] { copy->scene().destroy(copy); });
    return copy;
}

void scaleLocalParticles(Object* root, float scale) {
    for (const ParticleSystem* particles : root->getAllInChildren<ParticleSystem>()) {
        if (particles->scalingMode != ScalingMode::Local) continue;
        particles->object()->setLocalScale(particles->object()->localScale() * scale);
    }
}

}  // namespace tambrel
