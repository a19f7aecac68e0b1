#pragma once

#include "engine/render/gpu/shadow_map.h"
#include "engine/render/gpu/view.h"

namespace tambrel::Gpu {

class Program;

/// Draws the lit meshes of one picture. An opaque surface leaves in alpha how sharp it should stay.
class Surfaces {
public:
    /// Both must outlive it. `shadows` is none for a picture without.
    Surfaces(const View& view, const ShadowMap* shadows) : view_(view), shadows_(shadows) {}

    void draw(const MeshRenderer& renderer, std::size_t subMesh);

private:
    void setLighting(Program& program) const;
    void setShadows(Program& program) const;
    void setMaterial(Program& program, const Material& material) const;

    const View& view_;
    const ShadowMap* shadows_;
    std::vector<const Program*> lit_;
};

/// Fills what nothing has covered yet.
void drawSky(const View& view);

}  // namespace tambrel::Gpu
