#pragma once

#include <array>

#include "bindings/LevelBase31.h"
#include "levels/level_script.h"
#include "levels/seasonal/level31_rules.h"

namespace tambrel {

/// The winter cabin: a snowy yard with a red cabin and its decorated room, an igloo, a big and a small
/// snowman, two decorated trees, a mailbox and a chimney. Around them: the mailbox code, the snowman's nose
/// and buttons, the lever box, the mop, the igloo's rings, the nesting tokens on the cabin door, the key
/// slide, the symbol ring, the mirror movers, the rotor code, the triangles, the chimney maze, the room's two
/// halves and the snowflake.
class Level31 : public LevelScript<LevelBase31> {
public:
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    void initQuests();
    void initViews();
    void initPuzzles();
    void initBoards();

    void postcardRule();
    void presentLid();

    // The mailbox, the snowman, the lever box, the mop, the igloo, the rotors, the triangles, the room and
    // the snowflake (level31_yard.cpp).

    void letterCodePuzzle();
    void snowmanButtons();
    void boxSurprise();
    void metla();
    void iglu();
    void codePuzzle();
    void triangles();
    void interior();
    void snowflake();

    // The nesting tokens, the key slide, the symbol ring, the mirror movers and the chimney
    // (level31_boards.cpp).

    void puzzle8();
    void moveSlider(Element* token, const Element* slot);
    void openCabinDoorOnceNested();
    void keysSwipePuzzle();
    void rebuildKeyPaths();
    void swapPuzzleSymbols();
    void tripleMirrorMovers();
    void tryMove(int token, int point);
    bool canMoveToPoint(int token, int point) const;
    void checkMirrorGoals();
    void dimnjak();

    // What a restore must put right that the element records cannot (level31_restore.cpp).

    /// Whether the file's goals for the mirror tokens were taken.
    bool restoreExtras(const LevelProgressNew& snapshot);
    void settleNestingTokens();
    void settleMirrorMovers(bool goalsRestored);

    SwipePuzzle keysSwipe;
    bool usablePrev = false;
    SwapPuzzle symbolsSwap;
    bool tripleMoversUsable = false;
    /// For each mirror token, the point it stands on or is moving to.
    std::array<int, winterCabin::MIRROR_TOKENS> sliderGoals{};
    SwipePuzzle dimnjakSwipe;
    int triangleIndex = 0;
};

}  // namespace tambrel
