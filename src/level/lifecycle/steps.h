#pragma once

#include "level/level.h"

// The steps of a scene's start and of a frame, which `Level` calls in order and level scripts never do.
namespace tambrel::Steps {

// elements/

void stepElements(Level& level);
/// Moves a part that plays on by `deltaTime`, as a frame does, and stops it at its target.
void advancePlayback(const Level& level, AnimatedElement* element, float deltaTime);
void updateMovementSounds(Level& level);

// touch/

void prepareIdLookup(Level& level);
/// Makes the id lookup anew for the present screen, and tells the script.
void rebuildIdLookup(Level& level);
FrameTouch readTouch(Level& level);
/// While the finger is held: measures its movement and gives the script its `Drag`.
void followDrag(Level& level, const Pick& pick);
/// Gives the script its `Up` or `Update`, and on release does what a tap does in every level.
void finishTouch(Level& level, const Pick& pick);
void ageClickEffects(Level& level);

// camera/

void placeCameraAtStart(Level& level);
/// Turns the player's input into the camera's targets.
void steerCamera(Level& level);
void moveCamera(Level& level);
void trackZoomCamera(Level& level);

// collecting/

void chooseCatDetail(Level& level);
void buildInventoryBar(Level& level);
void animateItemPointers(Level& level);
void animateInventoryBar(Level& level);

// quests/

void moveTutorialHand(Level& level);

// lifecycle/

void prepareInterface(Level& level);
void preparePanels(Level& level);
void greyOutHintButton(Level& level);
/// From black: in a level by way of its title and, once, the rating prompt.
void fadeIn(Level& level);
/// Brings the engine, the scene and the render scale in line with the stored quality.
void applyQuality(Level& level);
void followScreenSize(Level& level);
void refreshPanels(Level& level);
void pollFeedback(Level& level);
void nagAboutHints(Level& level);
void refreshFrameRate(Level& level);
/// Once when saves begin to fail, for a few seconds. A scene that ends before them passes the notice on
/// whole to the next (`prepareInterface`).
void tellOfFailedSaves(Level& level);

}  // namespace tambrel::Steps
