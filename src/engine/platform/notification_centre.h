#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tambrel {

struct NotificationChannel {
    enum class Importance { None, Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::chrono::sys_seconds fireTime;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// The enumerator's name.
std::string nameOf(NotificationStatus status);

/// The system's service for notifications that fire later.
class NotificationCentre {
public:
    virtual ~NotificationCentre() = default;

    /// On Android the static field "SDK_INT" of the class "android.os.Build$VERSION".
    virtual int apiLevel() const = 0;
    /// Comes before all that follows.
    virtual void initialize() = 0;
    virtual bool hasChannel(std::string_view id) const = 0;
    virtual void registerChannel(NotificationChannel channel) = 0;
    virtual NotificationStatus status(int id) const = 0;
    virtual void cancelAll() = 0;
    /// Replaces a notification of the same id.
    virtual void send(Notification notification) = 0;
};

/// The desktop's centre. It keeps the schedule from run to run in the data folder, and shows nothing.
class NotificationSchedule : public NotificationCentre {
public:
    /// The first level that has channels, as this centre has.
    int apiLevel() const override { return 26; }
    /// A damaged file is read up to the damage.
    void initialize() override;
    bool hasChannel(std::string_view id) const override;
    void registerChannel(NotificationChannel channel) override;
    NotificationStatus status(int id) const override;
    void cancelAll() override;
    void send(Notification notification) override;

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<Notification>& notifications() const { return notifications_; }

private:
    void store() const;

    std::vector<NotificationChannel> channels_;
    std::vector<Notification> notifications_;
};

}  // namespace tambrel
