#pragma once

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace tambrel {

enum class Blending { Opaque, Blend, Additive };

/// How a surface looks.
struct Material {
    std::string name;
    /// Multiplies the vertex colours and the texture. Alpha counts unless the surface is opaque.
    Color color = WHITE;
    /// Light that the surface gives off. Only a material that has one, if only black, can be made to glow.
    std::optional<Color> emission;
    std::shared_ptr<Texture> texture;
    /// 0…1: a metal tints its highlight and mirrors the sky.
    float metallic = 0;
    /// 0…1: from a small bright highlight to none.
    float roughness = 0.8f;
    /// Shows its colour as it is, without light or shadow.
    bool unlit = false;
    /// "opaque", "blend" or "additive". Only opaque surfaces cast shadows.
    Blending blending = Blending::Opaque;
    bool doubleSided = false;
    /// Whether it fades into the fog.
    bool fog = true;
    /// Moving ripples and glints, for level surfaces.
    bool water = false;
    /// The length of those ripples in world units.
    float rippleSize = 0.5f;
    /// Drawn in the id pass only, as a zoom area is.
    bool hidden = false;
    /// As the material of a blur pass: how far it reaches, in pixels of the destination.
    float blurSpread = 1;

    void describe(Fields& fields);
};

}  // namespace tambrel
