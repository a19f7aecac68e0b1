#pragma once

#include <memory>

#include "engine/platform/notification_centre.h"

/// Reminds a player who stays away for one day and for five, once each.
namespace tambrel::Notifications {

inline constexpr int ONE_DAY_NOTIFICATION_ID = 1111;
inline constexpr int FIVE_DAY_NOTIFICATION_ID = 2222;
inline constexpr const char* CHANNEL_ID = "QVT";
inline constexpr int MIN_ANDROID_SDK_LEVEL = 23;

/// Schedules the reminders that never were, and puts off those that are pending.
void check();
int getAndroidSDKLevel();

/// Replaces the centre, which is a `NotificationSchedule` at first.
void use(std::unique_ptr<NotificationCentre> centre);
void reset();

}  // namespace tambrel::Notifications
