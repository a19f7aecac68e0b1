#pragma once

#include "level/menus/game_ui.h"

namespace tambrel {

/// With this many cats the player may go on to the next level.
inline constexpr int ENOUGH_CATS = 6;

/// Also while it folds or unfolds.
inline bool isNextLevelDialogShown(const GameUI& ui) {
    return ui.NextLevelDialogue->object()->localScale().x != 0;
}

}  // namespace tambrel
