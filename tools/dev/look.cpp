/*
 * Takes labelled pictures of a level by posing it directly instead of playing it. `look` starts
 * and settles the session, gathers the close-ups asked for, and then photographs the orbit views
 * followed by the close-ups, applying the settings anew for each picture. An unknown camera throws
 * before the first picture, while a setting that cannot be applied throws at it.
 */
#include "dev/look.h"

#include <charconv>

namespace tambrel::dev {
namespace {

void applySetting(Level& level, std::string_view setting) {
    // "door=0.5" splits into "door" and "0.5". Without an equals sign the whole text is the name
    // and the value is empty, which ends in the error below; the two `std::min` keep `substr`
    // within the text.
    const std::size_t equals = std::min(setting.find('='), setting.size());
    Element& element = elementNamed(level, setting.substr(0, equals));
    const std::string_view value = setting.substr(std::min(equals + 1, setting.size()));

    if (value == "shown" || value == "hidden") {
        element.visible = value == "shown";
        element.object()->setActive(element.visible);
        return;
    }
    AnimatedElement* animated = element.animated();
    // `from_chars` writes straight into `current`, and leaves it unchanged when there is no number
    // to read.
    if (!animated || std::from_chars(value.begin(), value.end(), animated->current).ec != std::errc{}) {
        throw std::runtime_error("cannot set " + std::string(setting) +
                                 ": give 'shown', 'hidden' or, for an animated element, a number");
    }
    level.updateAnimation(animated);
}

Element* cameraNamed(const Level& level, const std::string& name) {
    const Element* element = &elementNamed(level, name);
    for (std::size_t i = 0; i < level.zoomCameras.size(); ++i) {
        // The two lists run in parallel: an area stands for the camera at the same index.
        if (level.zoomCameras[i] == element || level.zoomAreas[i] == element) return level.zoomCameras[i];
    }
    throw std::runtime_error(name + " is no registered zoom camera or area");
}

}  // namespace

std::vector<LabelledPicture> look(Session& session, LookOptions options) {
    session.start();
    session.settle();
    Level& level = session.level();
    // Comes before the settings, so that these can still change what kids mode has posed.
    if (options.solved) level.setupKidsMode();

    std::vector<Element*> cameras = options.allCameras ? level.zoomCameras : std::vector<Element*>{};
    for (const std::string& name : options.cameras) cameras.push_back(cameraNamed(level, name));
    // Tests the gathered list rather than the option, so `allCameras` in a level without zoom
    // cameras still gives the four sides.
    if (options.yaws.empty() && cameras.empty()) {
        for (float turn : {0, 90, 180, 270})
            options.yaws.push_back(yawOfOrbit(level.startCameraAngle) + turn);
    }

    std::vector<LabelledPicture> pictures;
    const auto pose = [&] {
        for (const std::string& setting : options.settings) applySetting(level, setting);
    };
    // Posed first for the script to answer, and again in case a detent has drawn the part away.
    const auto take = [&](std::string label) {
        pose();
        session.settle();
        pose();
        pictures.push_back({std::move(label),
                            options.withInterface ? session.runtime().screenshot() : session.photograph()});
    };

    for (float yaw : options.yaws) {
        // Leaves a close-up first, since the targets set below are those of the normal camera.
        if (level.cameraZoomed) level.zoomOutCamera();
        level.normalCameraAngleTarget = orbitOfYaw(yaw);
        if (options.height) level.normalCameraHeightTarget = *options.height;
        // The label keeps the yaw as given, without wrapping: a first view at 300 is followed by
        // 390, 480 and 570.
        take("yaw " + std::to_string(roundToInt(yaw)));
    }
    for (Element* camera : cameras) {
        level.switchZoomCamera(camera);
        take(std::string(camera->untaggedName()));
    }
    return pictures;
}

}  // namespace tambrel::dev
