#pragma once

#include "level/level.h"
#include "levels/keypad.h"

// A door that opens on a code typed on the keypad, as the drone tower's, the skyscraper's phone booth and the
// tram district's cabinet have it.
namespace tambrel::keypad {

/// The keypad's parts in the scene, from the script's bound lists.
struct Parts {
    /// Keys 0 to 10, as `DIGIT_KEYS` and `CLEAR_KEY` count them.
    AnimatedElements keys;
    Digits display;
    Elements rightLamps;
    Elements wrongLamps;
};

/// Typing on the keypad. A whole entry is judged at once: it lights the right or the wrong lamps and is
/// cleared for the next. The keys take nothing more until those lamps have been lit for a while; the wrong
/// lamps then go out, and the right ones stay lit while the door opens.
class CodeLock {
public:
    /// Where a snapshot holds the entry.
    using SnapshotEntry = OptionalList<int> LevelProgressNew::*;

    /// `lit` draws the display's digits. With `sharedEntry` the last snapshot holds this very entry, as it
    /// would hold the script's own array, until a clear makes a new one; without, a snapshot keeps a copy.
    /// `restKeys` drops every key back to rest whenever the entry is cleared.
    explicit CodeLock(Entry code, SegmentRule lit = segmentLit, SnapshotEntry sharedEntry = nullptr,
                      bool restKeys = false);

    /// Once a frame until the door is open. A key let go counts while `reachable`. True on every frame once
    /// the right lamps have been lit for `opensAfter` seconds.
    bool update(Level& level, const Parts& parts, float opensAfter, bool reachable = true);

    /// A new, empty entry on a blank display.
    void clear(const Parts& parts);
    /// The display as the entry has it, after a restore. A whole entry was judged and cleared as it was
    /// typed, so it is cleared here.
    void redraw(const Parts& parts);
    /// The last snapshot holds this entry now, saved into it or restored from it.
    void markInSnapshot() { entryInSnapshot_ = true; }
    /// Keys typed after the last snapshot still reach it, as long as no clear has made a new entry.
    void keepInSnapshot(Level& level) const;

    Entry entry = EMPTY_ENTRY;
    /// Seconds since a whole entry was judged; a fresh lock takes keys at once.
    float sinceJudged = 1;

private:
    void press(Level& level, const Parts& parts, int key);

    Entry code_;
    SegmentRule lit_;
    SnapshotEntry sharedEntry_;
    bool restKeys_;
    bool entryInSnapshot_ = false;
};

}  // namespace tambrel::keypad
