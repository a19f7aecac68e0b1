#pragma once

#include <string>

namespace tambrel {

class Element;

/// The steps of the hub's first-run tutorial.
enum class TutorialState {
    ProfMsg1,
    Swipe,
    ZoomIn,
    RotateGears,
    DragSlider,
    TakeItem,
    ZoomOut,
    PressButton,
    PlaceItem,
    ProfMsg2,
    ProfMsg3,
    None = 1000,
};

/// The steps of the first level's tutorial.
enum class TutorialState2 {
    ZoomIn,
    TakeCat,
    ZoomOut,
    Swipe,
    DragSlider,
    RotateSlider,
    SolvePuzzle,
    Msg,
    None = 1000
};

/// The speech box, the pointing hand and the ghost drag, which level code drives frame by frame.
struct TutorialPrompts {
    TutorialState tutorialState = TutorialState::None;
    TutorialState2 tutorialState2 = TutorialState2::None;

    bool showTutorial = false;
    /// The key of the message to show once the present one has faded out.
    std::string nextTutorialText;
    bool fadeOutTutorial = false;
    /// The message's alpha.
    float tutorialFadeTimer = 0;

    /// What the hand follows.
    Element* tutorialClickGoal = nullptr;
    /// The phases of the ghost drags, 0…1.
    float rotateCamGhostTimer = 0;
    float itemPlaceGhostTimer = 0;
};

}  // namespace tambrel
