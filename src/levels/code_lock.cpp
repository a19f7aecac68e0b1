/*
 * Runs a keypad lock from frame to frame. A released key goes through press into the entry and
 * onto the display; the key that fills the entry has it compared with the code, cleared, and
 * answered by lamps. Those lamps then drive the one clock, sinceJudged, which blocks the keys,
 * puts out the warning and times the opening.
 */
#include "levels/code_lock.h"

#include "engine/core/time.h"
#include "level/elements/element_flags.h"

namespace tambrel::keypad {
namespace {

// Keys are taken again once the lamps of the last whole entry have been lit this long.
constexpr float KEYS_BLOCKED = 0.9f;
// Must not be shorter than KEYS_BLOCKED. sinceJudged advances only while lamps are lit, so if the
// wrong ones went out at 0.5 it would stand still there and the keys would stay blocked.
constexpr float WARNING_SECONDS = 0.9f;

}  // namespace

CodeLock::CodeLock(Entry code, SegmentRule lit, SnapshotEntry sharedEntry, bool restKeys)
    : code_(code), lit_(lit), sharedEntry_(sharedEntry), restKeys_(restKeys) {}

bool CodeLock::update(Level& level, const Parts& parts, float opensAfter, bool reachable) {
    if (level.currentEvent == InteractionEvent::Up && sinceJudged > KEYS_BLOCKED && reachable) {
        for (int key = 0; key < std::ssize(parts.keys); ++key) {
            if (level.focused == parts.keys[key]) press(level, parts, key);
        }
    }
    if (parts.wrongLamps[0]->visible) {
        sinceJudged += Time::deltaTime();
        if (sinceJudged > WARNING_SECONDS) makeInvisible(parts.wrongLamps);
    }
    if (!parts.rightLamps[0]->visible) return false;
    sinceJudged += Time::deltaTime();
    return sinceJudged > opensAfter;
}

void CodeLock::press(Level& level, const Parts& parts, int key) {
    level.vibrate();
    level.playButton(parts.keys[key]);
    // Clearing by hand leaves sinceJudged alone, so typing can go on at once.
    if (key == CLEAR_KEY) {
        clear(parts);
        return;
    }
    const int place = enterKey(entry, key);
    if (place < 0) return;
    showKey(parts.display[place], key, lit_);
    if (place != CODE_LENGTH - 1) return;

    // Compared before the clear, which empties the entry.
    const bool right = entry == code_;
    // The last snapshot shares the whole entry, which the clear below leaves behind.
    keepInSnapshot(level);
    clear(parts);
    sinceJudged = 0;
    makeVisible(right ? parts.rightLamps : parts.wrongLamps);
}

void CodeLock::clear(const Parts& parts) {
    entry = EMPTY_ENTRY;
    entryInSnapshot_ = false;
    showEntry(parts.display, entry, lit_);
    if (!restKeys_) return;
    for (auto* key : parts.keys) {
        key->playing = false;
        key->current = 0;
    }
}

void CodeLock::redraw(const Parts& parts) {
    // A full entry left in place would have no free position for the next key.
    if (isFull(entry)) {
        clear(parts);
    } else {
        showEntry(parts.display, entry, lit_);
    }
}

void CodeLock::keepInSnapshot(Level& level) const {
    if (sharedEntry_ && entryInSnapshot_ && level.currentLevelState)
        (*level.currentLevelState).*sharedEntry_ = entry;
}

}  // namespace tambrel::keypad
