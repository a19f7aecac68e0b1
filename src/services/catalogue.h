#pragma once

#include <string>
#include <vector>

#include "engine/scene/fields.h"

namespace tambrel {

struct LevelEntry {
    /// The key of the level's title, and its name in analytics.
    std::string name;
    /// The level's scene is "Level" + id.
    int id = 0;
    /// Progress that was stored with another version is dropped.
    int saveVersion = 0;
    /// The cats that must be saved, over all levels, to open this one.
    int requiredCats = 0;

    bool isPlaceholder() const { return name == "???"; }

    void describe(Fields& fields) {
        fields("name", name);
        fields("id", id);
        fields("saveVersion", saveVersion);
        fields("requiredCats", requiredCats);
    }
};

/// The levels of one theme, in play order.
struct LevelPack {
    std::string name;
    std::vector<LevelEntry> levels;

    void describe(Fields& fields) {
        fields("name", name);
        fields("levels", levels);
    }
};

/// The catalogue of every level.
struct LevelOrder {
    /// Marks a placeholder entry, which has no level.
    static constexpr int MISSING_LEVEL_ID = 0;
    static constexpr int MENU_LEVEL_ID = 6;
    static constexpr int SECRET_LEVEL_ID = 102;

    LevelEntry menu;
    LevelEntry secret;
    /// In play order.
    std::vector<LevelPack> packs;

    void describe(Fields& fields) {
        fields("menu", menu);
        fields("secret", secret);
        fields("packs", packs);
    }
};

}  // namespace tambrel
