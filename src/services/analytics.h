#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "services/catalogue.h"

namespace tambrel {

/// An event's parameters, in the order in which they were added.
using EventData = std::vector<std::pair<std::string, std::variant<int, std::string>>>;

/// Where analytics events go.
class AnalyticsService {
public:
    enum class Result { Ok, AnalyticsDisabled, NotInitialized, TooMuchData, WriteFailed };

    virtual ~AnalyticsService() = default;

    /// Keeps the service from starting until `resumeStartUp`.
    virtual void holdStartUp() = 0;
    virtual void resumeStartUp() = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual Result send(const std::string& eventName, const EventData& eventData) = 0;
};

namespace Analytics {

enum class LevelStatus { Complete, Skip, Quit, CatCollected, LevelStart };

/// Runs before the first scene loads.
void onLoad();
/// Runs at every scene start.
void init();

/// A failure is logged and otherwise ignored.
void report(const std::string& eventName, const EventData& eventData);
void reportLevelComplete(int buildNumber, const LevelEntry& level, LevelStatus status, int playTimeSeconds,
                         int playCount, int playId, const std::vector<int>& collectedCats,
                         const std::vector<std::string>& watchedHints,
                         const std::vector<int>& collectedSecrets);
void reportTutorialStep(const std::string& step);
void reportLevelCompleteKidsMode(int buildNumber, const LevelEntry& level, int playId,
                                 const std::vector<int>& collectedCats);

/// Replaces the service, which is an `EventJournal` at first.
void use(std::unique_ptr<AnalyticsService> service);
void reset();

}  // namespace Analytics
}  // namespace tambrel
