/*
 * Keeps a list of notifications in memory and mirrors it in a text file. `initialize` loads that
 * file, and each change to the list writes it anew. Whether a notification counts as delivered is
 * worked out from the clock alone. Channels are not stored, so they must be registered again in
 * each run.
 */
#include "engine/platform/notification_centre.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"

namespace tambrel {

namespace {

std::filesystem::path schedulePath() {
    return Folders::current().data / "notifications.txt";
}

}  // namespace

std::string nameOf(NotificationStatus status) {
    // In the order of the enum's values, which serve as indices; a value outside them throws.
    constexpr std::array NAMES{"Unknown", "Scheduled", "Delivered"};
    return NAMES.at(static_cast<std::size_t>(status));
}

void NotificationSchedule::initialize() {
    // Loading replaces the list, so a second call does not double the entries.
    notifications_.clear();
    std::istringstream file;
    try {
        file.str(std::string(asText(Files::read(schedulePath()).value_or(Bytes{}))));
    } catch (const std::system_error& error) {
        Log::error(std::string("Cannot read the notification schedule: ") + error.what());
    }

    Notification entry;
    std::int64_t seconds = 0;
    // The fields must come in the order in which `store` writes them, as in `7 90 "main" "Hi" "All
    // done"`. Quoting lets texts hold spaces and quotes. Reading stops at the first entry that
    // does not parse, and those before it are kept.
    while (file >> entry.id >> seconds >> std::quoted(entry.channel) >> std::quoted(entry.title) >>
           std::quoted(entry.text)) {
        entry.fireTime = std::chrono::sys_seconds(std::chrono::seconds(seconds));
        notifications_.push_back(entry);
    }
}

bool NotificationSchedule::hasChannel(std::string_view id) const {
    return std::ranges::find(channels_, id, &NotificationChannel::id) != channels_.end();
}

void NotificationSchedule::registerChannel(NotificationChannel channel) {
    channels_.push_back(std::move(channel));
}

NotificationStatus NotificationSchedule::status(int id) const {
    const auto found = std::ranges::find(notifications_, id, &Notification::id);
    if (found == notifications_.end()) return NotificationStatus::Unknown;

    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // The current second counts as delivered: with a fire time of 100, a clock at 99.9 is floored
    // to 99 and gives Scheduled, and one at 100 gives Delivered.
    return found->fireTime > now ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
}

void NotificationSchedule::cancelAll() {
    notifications_.clear();
    store();
}

void NotificationSchedule::send(Notification notification) {
    // Keeps ids unique, so sending an id again replaces its notification.
    std::erase_if(notifications_, [&](const Notification& other) { return other.id == notification.id; });
    notifications_.push_back(std::move(notification));
    store();
}

void NotificationSchedule::store() const {
    std::ostringstream file;
    for (const Notification& entry : notifications_) {
        file << entry.id << ' ' << entry.fireTime.time_since_epoch().count() << ' '
             << std::quoted(entry.channel) << ' ' << std::quoted(entry.title) << ' '
             << std::quoted(entry.text) << '\n';
    }
    try {
        Files::replace(schedulePath(), asBytes(file.view()), Files::Sync::No);
    } catch (const std::system_error& error) {
        // A failed write is only logged; the list in memory keeps the change.
        Log::error(std::string("Cannot write the notification schedule: ") + error.what());
    }
}

}  // namespace tambrel
