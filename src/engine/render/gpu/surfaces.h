#pragma once

#include "engine/render/gpu/shadow_map.h"
#include "engine/render/gpu/sieve.h"
#include "engine/render/gpu/view.h"

namespace tambrel::Gpu {

class Program;

/// How a picture reads the shadow map at each pixel.
struct ShadowFilter {
    int taps = 0;
    /// In texels.
    float radius = 0;
};

/// Draws the lit meshes of one picture. An opaque surface leaves in alpha how sharp it should stay.
class Surfaces {
public:
    struct Part {
        const MeshRenderer* renderer;
        std::size_t subMesh;
        std::size_t batch;
    };

    /// For the bound target. Both must outlive it. `shadows` is none for a picture without.
    Surfaces(const View& view, const ShadowMap* shadows);

    /// Parts hide one another, so all are added and then sifted before the first is drawn.
    Part add(const MeshRenderer& renderer, std::size_t subMesh);
    void sift();
    void draw(const Part& part);

private:
    void setLighting(Program& program) const;
    void setShadows(Program& program) const;
    void setMaterial(Program& program, const Material& material) const;

    const View& view_;
    const ShadowMap* shadows_;
    ShadowFilter shadowFilter_;
    Sieve& sieve_;
    std::vector<const Program*> lit_;
};

/// Fills what nothing has covered yet.
void drawSky(const View& view);

}  // namespace tambrel::Gpu
