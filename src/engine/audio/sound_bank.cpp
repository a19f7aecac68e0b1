/*
 * Finds events by path, reading the JSON list at the first look-up and each clip at its event's
 * first use. Used events stay in a map that never drops them, so references to them hold.
 * Forgetting empties a clip in place and notes its path, which makes the next look-up read the
 * file again.
 */
#include "engine/audio/sound_bank.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace tambrel {
namespace {

constexpr std::string_view PREFIX = "event:/";

// Cuts off the prefix unchecked, so the caller has to have tested for it.
Clip loadClip(std::string_view event) {
    const std::string file = "Sounds/" + std::string(event.substr(PREFIX.size()));
    const auto bytes = Resources::loadBytes(file, ".wav");
    if (auto clip = bytes ? decodeWav(*bytes) : std::nullopt) return std::move(*clip);
    Log::error("The sound " + file + ".wav is " + (bytes ? "damaged" : "missing"));
    return {};
}

}  // namespace

const SoundEvent& SoundBank::find(std::string_view path) {
    if (const auto used = used_.find(path); used != used_.end()) {
        if (const auto forgotten = forgotten_.find(path); forgotten != forgotten_.end()) {
            // Struck off before loading, so a file that has gone bad meanwhile is tried and logged
            // just once.
            forgotten_.erase(forgotten);
            used->second.clip = loadClip(path);
        }
        return used->second;
    }
    // Marked as read beforehand, so a missing or damaged list is not tried again.
    if (!std::exchange(listIsRead_, true)) readList();

    // Entered even for an unknown path, as a silent event, so that the next look-up returns early
    // and the warning comes once.
    SoundEvent& event = used_[std::string(path)];
    if (const auto listed = listed_.find(path); listed != listed_.end() && path.starts_with(PREFIX)) {
        event = listed->second;
        event.clip = loadClip(path);
    } else if (hasList_) {
        Log::warning("There is no sound event \"" + std::string(path) + "\"");
    }
    return event;
}

void SoundBank::forgetAllBut(const std::set<const SoundEvent*>& kept,
                             const std::function<void(const Clip&)>& onForget) {
    for (auto& [path, event] : used_) {
        // An event that could not be read has nothing to let go, and its error is not logged again.
        if (event.clip.samples.empty() || kept.contains(&event)) continue;
        onForget(event.clip);
        event.clip.samples = {};
        event.clip.samples.shrink_to_fit();
        forgotten_.insert(path);
    }
}

void SoundBank::readList() {
    const auto text = Resources::loadText("Sounds/events", ".json");
    if (!text) return;
    try {
        const auto list = nlohmann::json::parse(*text);
        const SoundEvent usual;
        for (const auto& [path, entry] : list.items()) {
            // A value of the wrong type throws. Entries read before it stay in use, but `hasList_`
            // stays false, so unknown paths go unlogged.
            listed_[path] = {entry.value("bus", usual.bus), entry.value("loop", usual.loop),
                             entry.value("volume", usual.volume),
                             entry.value("pitchSpread", usual.pitchSpread)};
        }
        hasList_ = true;
    } catch (const nlohmann::json::exception& error) {
        Log::error(std::string("Sounds/events.json is damaged: ") + error.what());
    }
}

}  // namespace tambrel
