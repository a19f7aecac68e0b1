/*
 * Holds a version in three numbers, lists them by name for Fields, and joins them with dots, so 2,
 * 15 and 1 read "2.15.1".
 */
#pragma once

#include "engine/scene/fields.h"

namespace tambrel {

struct GameVersion {
    int version = 0;
    int buildNumber = 0;
    int track = 0;

    std::string getFormattedBundleVersion() const {
        return std::to_string(version) + "." + std::to_string(buildNumber) + "." + std::to_string(track);
    }

    void describe(Fields& fields) {
        fields("version", version);
        fields("buildNumber", buildNumber);
        fields("track", track);
    }
};

}  // namespace tambrel
