#pragma once

#include "dev/pictures.h"
#include "dev/session.h"

namespace tambrel::dev {

/// Without yaws or cameras, the four sides from the first view on.
struct LookOptions {
    std::vector<float> yaws;
    std::optional<float> height;
    /// Zoom cameras, or their areas.
    std::vector<std::string> cameras;
    bool allCameras = false;
    /// "element=0.5", "element=shown" or "element=hidden".
    std::vector<std::string> settings;
    bool solved = false;
    bool withInterface = false;
};

/// Pictures of a level, for which it is posed directly: the session is no good for playing afterwards.
std::vector<LabelledPicture> look(Session& session, LookOptions options);

}  // namespace tambrel::dev
