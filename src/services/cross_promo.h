#pragma once

#include <optional>
#include <string>

namespace tambrel {

struct PromoAssets;

/// Fetches the cross-promotion banners once a run, and caches them in the main save.
namespace CrossPromo {

/// Empty when no content server is set.
std::string CONFIG_URL();

/// The file lists triples of placement, image address and target address. None for anything else.
std::optional<PromoAssets> parseConfig(const std::string& config);

/// To be polled every frame. Gives the cached assets, which are the new ones from the frame in which they
/// are complete; none while there are none. They are the save's own.
const PromoAssets* update();

void reset();

}  // namespace CrossPromo
}  // namespace tambrel
