/*
 * Joins paths to the configured server and turns PNG bytes, freshly downloaded or cached, into
 * textures. Both ways in decode under the same limit on the picture's side.
 */
#include "services/content_server.h"

#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "services/settings.h"

namespace tambrel::ContentServer {

std::string addressOf(std::string_view path) {
    const std::string& server = Settings::current().contentServer;
    return server.empty() ? "" : server + std::string(path);
}

std::optional<BannerImage> downloadedImage(const HttpRequest& request) {
    if (request.isError()) return {};
    auto bitmap = decodePng(request.bytes(), MAX_BANNER_SIDE);
    if (!bitmap) return {};

    // Must come before the texture is made, because the next line moves the bitmap away.
    Bytes png = encodePng(*bitmap);
    return BannerImage{std::make_shared<Texture>(std::move(*bitmap)), std::move(png)};
}

std::shared_ptr<Texture> cachedSprite(ByteSpan png) {
    auto bitmap = decodePng(png, MAX_BANNER_SIDE);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

}  // namespace tambrel::ContentServer
