/*
 * Appends each event as one line of JSON to a file of limited size. A line that would push the
 * file past the limit first has the older part cut away, in whole lines.
 */
#include "services/event_journal.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/folders.h"

namespace tambrel {

namespace {

std::string toLine(const std::string& eventName, const EventData& eventData) {
    using Json = nlohmann::ordered_json;

    Json data = Json::object();
    for (const auto& [name, value] : eventData) {
        data[name] = std::visit([](const auto& content) { return Json(content); }, value);
    }
    const Json event{{"event", eventName}, {"data", data}};
    // Line breaks inside texts are escaped, which keeps an event on one line, and invalid UTF-8 is
    // replaced where `dump` would otherwise throw.
    return event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// Keeps the whole lines among the last `size` bytes.
void keepNewest(const std::filesystem::path& path, std::size_t size) {
    const Bytes file = Files::read(path).value_or(Bytes{});
    const std::string_view text = asText(file);
    // The tail may begin in the middle of a line, so everything up to its first break goes too. Of
    // 9 bytes in three lines of 3, a size of 5 starts the search at 4, finds the break at 5 and
    // keeps the last line.
    const std::size_t cut = text.find('\n', text.size() - std::min(size, text.size()));
    Files::replace(path, asBytes(cut == text.npos ? "" : text.substr(cut + 1)), Files::Sync::No);
}

}  // namespace

std::filesystem::path EventJournal::path() {
    return Folders::current().data / "analytics.jsonl";
}

AnalyticsService::Result EventJournal::send(const std::string& eventName, const EventData& eventData) {
    if (!enabled_) return Result::AnalyticsDisabled;
    if (!started_) return Result::NotInitialized;

    const std::string line = toLine(eventName, eventData);
    // Half the limit at most, so that the line fits beside the half that `keepNewest` leaves.
    if (line.size() > MAX_SIZE / 2) return Result::TooMuchData;

    try {
        std::filesystem::create_directories(path().parent_path());
        if (exists(path()) && file_size(path()) + line.size() > MAX_SIZE) keepNewest(path(), MAX_SIZE / 2);
    } catch (const std::system_error&) {
        return Result::WriteFailed;
    }
    std::ofstream file(path(), std::ios::app);
    return file << line << std::flush ? Result::Ok : Result::WriteFailed;
}

}  // namespace tambrel
