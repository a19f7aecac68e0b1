#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/bytes.h"

namespace tambrel {

class HttpRequest;
class Texture;

/// What the two clients of the content server share.
namespace ContentServer {

/// Keeps a small download from growing into a huge picture, and the save that caches it with it.
inline constexpr int MAX_BANNER_SIDE = 2048;

/// The address of a file on the server; empty when no server is set.
std::string addressOf(std::string_view path);

struct BannerImage {
    std::shared_ptr<Texture> sprite;
    /// Encoded afresh, so that nothing but the picture enters the save.
    Bytes png;
};

/// The picture that a finished request brought; none after an error, or if it does not decode.
std::optional<BannerImage> downloadedImage(const HttpRequest& request);
/// None for bytes that do not decode.
std::shared_ptr<Texture> cachedSprite(ByteSpan png);

}  // namespace ContentServer
}  // namespace tambrel
