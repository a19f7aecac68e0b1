#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/math/vector.h"

namespace tambrel {

struct Bitmap;
class Camera;
class Renderer;
class RenderTexture;

/// A small picture of renderers in which each has a 16-bit id for a colour, to ask what is drawn where.
struct PixelPerfectLookup {
    /// The screen that it was made for, and by how much it is smaller than that on each axis.
    Vec2i screenSize{};
    int textureScale = 8;
    std::shared_ptr<RenderTexture> rt;
    std::vector<Renderer*> renderers;
};

/// A renderer's id; a negative one leaves it out of the picture.
using PixelPerfectGenId = std::function<int(const Renderer&)>;

/// For the present screen. Nothing is drawn yet.
PixelPerfectLookup pixelPerfectInit(std::vector<Renderer*> renderers, int textureScale = 8);
void pixelPerfectRender(PixelPerfectLookup& pp, const Camera& camera, const PixelPerfectGenId& genId);

/// The background has id 0, as has whatever is off the screen.
int pixelPerfectGetIdAt(const PixelPerfectLookup& pp, Vec2 screenPosition);
/// In a picture read once from `pp.rt`, to ask about many points.
int pixelPerfectGetIdAt(const PixelPerfectLookup& pp, const Bitmap& picture, Vec2 screenPosition);
void pixelPerfectGetAllIds(const PixelPerfectLookup& pp, std::set<int>& ids);

}  // namespace tambrel
