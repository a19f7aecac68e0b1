#pragma once

#include <gtest/gtest.h>

#include "dev/session.h"

namespace tambrel {

/// A level started headless from the hub, as a player finds it, and what its script would save now.
class StartedLevel : public ::testing::Test {
protected:
    explicit StartedLevel(int levelId) : session{{.levelId = levelId}} {}

    void SetUp() override { session.start(); }

    LevelProgressNew saved() {
        LevelProgressNew snapshot;
        level().saveProgress(snapshot);
        return snapshot;
    }

    Level& level() { return session.level(); }

    dev::Session session;
};

}  // namespace tambrel
