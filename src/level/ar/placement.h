#pragma once

// How a model finds its place in the room: it waits hidden below the floor, rises at a touch, is adjusted
// with two sliders and is then fixed.
namespace tambrel {

class Level;

/// Hides the model and its scenery until they are placed, and the controls for placing.
void stowModel(Level& level);
/// Every frame.
void updateArPlacement(Level& level);
/// The start button; it counts only while the sliders are up.
void confirmArPlacement(Level& level);
/// The reset button.
void resetArPlacement(Level& level);

}  // namespace tambrel
