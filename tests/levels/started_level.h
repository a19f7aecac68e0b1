#pragma once

#include <gtest/gtest.h>

#include <string_view>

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

    /// The bound element of that name, or a failure of the test.
    Element* element(std::string_view name) {
        for (Element* each : level().elements) {
            if (each->untaggedName() == name) return each;
        }
        ADD_FAILURE() << name << " is not bound";
        return nullptr;
    }

    AnimatedElement* part(std::string_view name) { return dynamic_cast<AnimatedElement*>(element(name)); }

    /// The release of a touch that grabbed the element, as the frame would run it.
    void release(Element* grabbed) {
        level().focused = grabbed;
        level().currentEvent = InteractionEvent::Up;
        level().processEvent();
        level().focused = nullptr;
        level().currentEvent = InteractionEvent::Update;
    }

    dev::Session session;
};

}  // namespace tambrel
