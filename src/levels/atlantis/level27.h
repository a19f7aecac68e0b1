#pragma once

#include <array>
#include <optional>
#include <vector>

#include "bindings/LevelBase27.h"
#include "levels/atlantis/level27_rules.h"
#include "levels/level_script.h"

namespace tambrel {

/// The ship, the tall house and the crab on the sea floor. On the house: the odd tiles, the tile swipe, the
/// three paths, the snake, the tilt box, the crossbow and the toilet lid; on the ship: the planks, the ropes
/// and the anchor winch; on the floor: the cupboard doors, the shark chest and the crab with its maze.
class Level27 : public LevelScript<LevelBase27> {
public:
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    void initQuests();
    void initViews();
    void initBoards();

    void postcardRules();
    void tapToys();

    // The boards and machines of the house, the ship and the floor (level27_puzzles.cpp).

    void findDiff();
    void likoviSwapPuzzle();
    void skareDoors();
    void sharkPuzzle();
    void planksPuzzle();
    void skare();
    void sidro();
    void crossbow();
    void crossbowShot();
    void toiletLid();
    /// A restore keeps no stop target: a tile chosen wrongly is given back the one that keeps it playing.
    void keepWrongTilesPlaying();
    /// A restore seats every swipe tile on a point of its own, and may move a placed one off its goal.
    void seatPlacedTiles();

    // The boards where a token moves over points (level27_paths.cpp).

    void p6Snake();
    void p6Return();
    void snake();
    void snakeMove(int cell);
    void snakeStepped(int cell);
    void rak();
    void rakMaze();
    void gravityPuzzle();
    void moveSliders();
    /// The point of the list that the element stands on, or -1.
    int getCurrentSliderPoint(const Element* element, Elements points) const;
    /// A restore keeps no tween: a head or tile that was on its way is put down, and its board freed.
    void settleSnake();
    void settleTiles();

    int findDiffIndex = 0;
    std::vector<Segment> p6Path;
    /// Indexes into `p6emp_List`.
    std::vector<int> prevPoints;
    int moveBackIndex = -1;
    SwipePuzzle likoviSwipe;
    std::vector<int> snakePath{0};
    bool snakeUsable = true;
    bool snakeResetMove = false;
    int snakeLength = 1;
    bool barrelConnected = false;
    std::vector<Segment> rakPath;
    bool gravityPlaying = false;
    float gravityGoal = 0;
    bool gravityUsable = true;
    std::optional<std::array<int, 2>> sliderGoals;
    int lastSelectedDiff = -1;
};

}  // namespace tambrel
