/*
 * Schedules two reminders and records in the main save that each was scheduled. `check` reads both
 * statuses, cancels everything and then sends again by what it read: a pending reminder starts its
 * delay anew, and one that was scheduled earlier but is no longer pending stays away. The texts
 * are looked up at sending, so `Localization` should be set up first, or the keys stand in for
 * them.
 */
#include "services/notifications.h"

#include "engine/core/log.h"
#include "services/localization.h"
#include "services/replaceable.h"
#include "state/player_save.h"

namespace tambrel::Notifications {

namespace {

const std::string TAG = ">>> Notifications <<< ";

struct Reminder {
    int id;
    std::string idName;
    /// Also begins the keys of its texts.
    std::string name;
    std::chrono::days delay;
    // Points to the reminder's flag within the settings, so that `schedule` can serve both
    // reminders.
    bool GameSettings::*wasScheduled;
};

const Reminder ONE_DAY{ONE_DAY_NOTIFICATION_ID, "ONE_DAY_NOTIFICATION_ID", "OneDayNotification",
                       std::chrono::days(1), &GameSettings::displayed1DayNotification};
const Reminder FIVE_DAY{FIVE_DAY_NOTIFICATION_ID, "FIVE_DAY_NOTIFICATION_ID", "FiveDayNotification",
                        std::chrono::days(5), &GameSettings::displayed5DayNotification};

Replaceable<NotificationCentre, NotificationSchedule> centre;

void send(const Reminder& reminder) {
    // The delay counts from now, cut to whole seconds: one day from 10:00:00.7 is 10:00:00 on the
    // next day.
    centre->send({
        .id = reminder.id,
        .channel = CHANNEL_ID,
        .title = Localization::getEntry(reminder.name + "Title"),
        .text = Localization::getEntry(reminder.name + "Desc"),
        .fireTime =
            std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) + reminder.delay,
    });
}

void logStatus(const Reminder& reminder, NotificationStatus status) {
    Log::info(TAG + reminder.idName + " status '" + nameOf(status) + "'");
}

void schedule(const Reminder& reminder, NotificationStatus status) {
    bool& wasScheduled = PlayerSave::current.value().settings.*reminder.wasScheduled;
    if (status == NotificationStatus::Scheduled) {
        Log::info(TAG + "reschedule " + reminder.name);
        send(reminder);
    } else if (!wasScheduled) {
        Log::info(TAG + "schedule " + reminder.name);
        send(reminder);
        // Flushed at once, so that a later run knows of the reminder even if nothing else is saved
        // in this one.
        wasScheduled = true;
        PlayerSave::flush();
    }
}

}  // namespace

void check() {
    if (getAndroidSDKLevel() < MIN_ANDROID_SDK_LEVEL) {
        return Log::info(TAG + "Notification check skipped. Insufficient Android SDK level!");
    }

    centre->initialize();
    if (!centre->hasChannel(CHANNEL_ID)) {
        centre->registerChannel({.id = CHANNEL_ID, .name = "Tambrel", .description = "Notifications"});
    }

    // Both statuses are read before `cancelAll`, because `schedule` must know what was pending
    // until then.
    const NotificationStatus oneDay = centre->status(ONE_DAY.id);
    const NotificationStatus fiveDay = centre->status(FIVE_DAY.id);
    centre->cancelAll();

    logStatus(ONE_DAY, oneDay);
    logStatus(FIVE_DAY, fiveDay);
    schedule(ONE_DAY, oneDay);
    schedule(FIVE_DAY, fiveDay);
}

int getAndroidSDKLevel() {
    return centre->apiLevel();
}

void use(std::unique_ptr<NotificationCentre> replacement) {
    centre.use(std::move(replacement));
}

void reset() {
    centre.reset();
}

}  // namespace tambrel::Notifications
