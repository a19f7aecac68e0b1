/*
 * Draws chosen renderers as flat ids into a reduced picture and tells which id is at a point. A
 * lookup must be rendered before it is asked, and its answers show the scene as it was at that
 * last render.
 */
#include "level/touch/pixel_perfect.h"

#include "engine/math/geometry.h"
#include "engine/platform/screen.h"
#include "engine/render/id_pass.h"

namespace tambrel {

PixelPerfectLookup pixelPerfectInit(std::vector<Renderer*> renderers, int textureScale) {
    constexpr int DEPTH_BITS = 24;
    // Whole-number division drops the rest: 1085 pixels at scale 8 give 135 columns, 0 to 134.
    // Pixel 1084 would map to 135, which is why the lookup clamps.
    const Vec2i size = Screen::size() / textureScale;
    return {Screen::size(), textureScale, std::make_shared<RenderTexture>(size.x, size.y, DEPTH_BITS),
            std::move(renderers)};
}

void pixelPerfectRender(PixelPerfectLookup& pp, const Camera& camera, const PixelPerfectGenId& genId) {
    std::vector<IdDraw> draws;
    for (const Renderer* renderer : pp.renderers) {
        const int id = genId(*renderer);
        // The cast keeps 16 bits, so an id of 65536 would turn into 0, the background.
        if (id >= 0) draws.push_back({renderer, static_cast<std::uint16_t>(id)});
    }
    renderIds(camera, draws, *pp.rt);
}

int pixelPerfectGetIdAt(const PixelPerfectLookup& pp, Vec2 screenPosition) {
    // Checked here as well to spare reading the picture back for a point off the screen.
    if (!Rect{{}, pp.screenSize}.contains(screenPosition)) return 0;
    return pixelPerfectGetIdAt(pp, pp.rt->read(), screenPosition);
}

int pixelPerfectGetIdAt(const PixelPerfectLookup& pp, const Bitmap& picture, Vec2 screenPosition) {
    if (!Rect{{}, pp.screenSize}.contains(screenPosition)) return 0;

    // A screen whose size is no multiple of the scale has a margin that the picture lacks.
    const Vec2i pixel = glm::min(Vec2i{screenPosition} / pp.textureScale, pp.rt->size() - 1);
    return idOf(picture.at(pixel.x, pixel.y));
}

void pixelPerfectGetAllIds(const PixelPerfectLookup& pp, std::set<int>& ids) {
    ids.clear();
    // No pixel has id -1, so the first is always inserted. After that, runs of one id cost a
    // single insertion.
    int previous = -1;
    for (const Pixel pixel : pp.rt->read().pixels) {
        if (idOf(pixel) != previous) ids.insert(previous = idOf(pixel));
    }
}

}  // namespace tambrel
