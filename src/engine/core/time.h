#pragma once

/// The game's clock, in seconds. It moves only when the main loop advances it.
namespace tambrel::Time {

inline constexpr float MAX_FRAME_TIME = 0.1f;

/// This frame's length, capped at `MAX_FRAME_TIME` and multiplied by the time scale.
float deltaTime();
/// This frame's real length.
float unscaledDeltaTime();
/// The sum of every `deltaTime` so far.
float now();
int frameCount();

void setTimeScale(float scale);

/// Begins a frame that is `seconds` after the last.
void advance(float seconds);
/// Back to the start of a run.
void reset();

}  // namespace tambrel::Time
