#pragma once

#include <string>

namespace tambrel {

struct NewContentBanner;

/// Asks once a run whether there is a newer version, and caches its banner in the main save.
namespace NewContentChecker {

/// Empty when no content server is set.
std::string CHECK_URL();

/// To be polled every frame with the build number. Gives the save's banner if it is of a newer version.
const NewContentBanner* update(int clientVersion);

void reset();

}  // namespace NewContentChecker
}  // namespace tambrel
