/*
 * Makes blurred copies of a picture, for a camera effect and for the still backdrop behind menus.
 */
#include "level/menus/blur.h"

#include "engine/render/blit.h"
#include "engine/ui/image.h"
#include "level/level.h"

namespace tambrel {
namespace {

constexpr float BACKDROP_SHRINK = 1.4f;
constexpr int BACKDROP_PASSES = 8;

}  // namespace

std::shared_ptr<RenderTexture> blurred(const Texture& source, const Material& blurMat, float shrink,
                                       int passes) {
    // This division comes on top of one in each pass. With `shrink` 2 and two passes, 1024 goes to
    // 512 here, then 256 and 128. No passes give a null result.
    Vec2i size{Vec2{source.size()} / shrink};
    std::shared_ptr<RenderTexture> result;
    for (int pass = 0; pass < passes; ++pass) {
        size = Vec2{size} / shrink;
        RenderTexture across(size.x, size.y);
        blit(result ? *result : source, across, blurMat, 0);
        result = std::make_shared<RenderTexture>(size.x, size.y);
        blit(across, *result, blurMat, 1);
    }
    return result;
}

void BlurCamera::onRenderImage(const RenderTexture& source, RenderTexture& destination) {
    blit(*blurred(source, *blurMat, 2, 2), destination);
}

void Level::blurCameraView(bool createNew) {
    if (createNew || !blurTexture) {
        // Rendered first, so that the blur is made from the present view.
        sceneCamera->render();
        blurTexture =
            blurred(*sceneCamera->targetTexture, *shared->blurMat, BACKDROP_SHRINK, BACKDROP_PASSES);
    }
    shared->rawImage->texture = blurTexture;
    // The still covers the view, so the camera rests until `removeBlurCamera`.
    sceneCamera->enabled = false;
}

void Level::removeBlurCamera(bool releaseTemp) {
    sceneCamera->enabled = true;
    // If the texture is kept, `blurCameraView(false)` shows it again without rendering.
    if (releaseTemp) blurTexture = nullptr;
    shared->rawImage->texture = sceneCamera->targetTexture;
}

}  // namespace tambrel
