#pragma once

#include <filesystem>

#include "services/analytics.h"

namespace tambrel {

/// Analytics that stay on the player's machine: one JSON object a line, in a file in the data folder.
class EventJournal : public AnalyticsService {
public:
    /// A file that would grow beyond this loses its older half.
    static constexpr std::size_t MAX_SIZE = 256 << 10;

    static std::filesystem::path path();

    void holdStartUp() override { started_ = false; }
    void resumeStartUp() override { started_ = true; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    Result send(const std::string& eventName, const EventData& eventData) override;

private:
    bool started_ = true;
    bool enabled_ = false;
};

}  // namespace tambrel
