#pragma once

/// The device's vibration motor. Without a window there is a make-believe one, whose impacts are only
/// counted.
namespace tambrel::Haptics {

bool isSupported();
void setSupported(bool supported);

/// These do nothing on a device without a motor.
void light();
void heavy();

/// The impacts of this run.
int lightCount();
int heavyCount();

void reset();

}  // namespace tambrel::Haptics
