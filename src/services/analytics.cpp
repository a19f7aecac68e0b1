/*
 * Turns game events into named parameter lists and passes them to one shared service, which is an
 * event journal until it is replaced. The level and tutorial functions each build their data and
 * end in `report`, where the service's answer is checked. Start-up has an order: `onLoad` holds
 * the service back, and `init` then enables it and lets it start.
 */
#include "services/analytics.h"

#include "engine/core/log.h"
#include "services/event_journal.h"
#include "services/replaceable.h"

namespace tambrel::Analytics {

namespace {

// Indexed by the number of a `LevelStatus`, so both must keep the same order: `Quit` is 2 and
// gives "Quit". A status added to the enum alone makes `at` throw.
constexpr std::array STATUS_NAMES{"Complete", "Skip", "Quit", "CatCollected", "LevelStart"};
// Follows the order of `AnalyticsService::Result` in the same way.
constexpr std::array RESULT_NAMES{"Ok", "AnalyticsDisabled", "NotInitialized", "TooMuchData", "WriteFailed"};

Replaceable<AnalyticsService, EventJournal> service;

std::string toText(int number) {
    return std::to_string(number);
}

const std::string& toText(const std::string& text) {
    return text;
}

// Joins the items with dashes, so that 3, 7 and 12 become "3-7-12". An empty list adds no
// parameter at all, instead of an empty text.
template <class Item>
void addList(EventData& data, const char* name, const std::vector<Item>& items) {
    if (items.empty()) return;
    std::string joined = toText(items.front());
    for (const Item& item : std::span(items).subspan(1)) joined += "-" + toText(item);
    data.emplace_back(name, std::move(joined));
}

}  // namespace

void onLoad() {
    service->holdStartUp();
}

void init() {
    Log::info(">>> Analytics <<< enabled");
    service->setEnabled(true);
    service->resumeStartUp();
}

void report(const std::string& eventName, const EventData& eventData) {
    using enum AnalyticsService::Result;

    const auto result = service->send(eventName, eventData);
    // Being disabled is an expected state, so it is passed over as quietly as a success.
    if (result == Ok || result == AnalyticsDisabled) return;
    const std::string name = RESULT_NAMES.at(static_cast<std::size_t>(result));
    Log::error("Report analytics failed with '" + name + "' result");
}

void reportLevelComplete(int buildNumber, const LevelEntry& level, LevelStatus status, int playTimeSeconds,
                         int playCount, int playId, const std::vector<int>& collectedCats,
                         const std::vector<std::string>& watchedHints,
                         const std::vector<int>& collectedSecrets) {
    EventData data{
        {"buildNumber", buildNumber},
        {"level", level.name},
        {"status", STATUS_NAMES.at(static_cast<std::size_t>(status))},
        {"playTime", playTimeSeconds},
        {"playCount", playCount},
        {"playId", playId},
    };
    addList(data, "cats", collectedCats);
    addList(data, "hints", watchedHints);
    addList(data, "secrets", collectedSecrets);
    report("LevelComplete", data);
    Log::info("analytics send");
}

void reportTutorialStep(const std::string& step) {
    report("TutorialProgress", {{"step", step}});
}

void reportLevelCompleteKidsMode(int buildNumber, const LevelEntry& level, int playId,
                                 const std::vector<int>& collectedCats) {
    EventData data{{"buildNumber", buildNumber}, {"level", level.name}, {"playId", playId}};
    addList(data, "cats", collectedCats);
    report("LevelCompleteKidsMode", data);
    Log::info("analytics send");
}

void use(std::unique_ptr<AnalyticsService> replacement) {
    service.use(std::move(replacement));
}

void reset() {
    service.reset();
}

}  // namespace tambrel::Analytics
