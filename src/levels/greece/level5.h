#pragma once

#include "bindings/LevelBase5.h"
#include "engine/render/line_renderer.h"
#include "levels/level_script.h"

namespace tambrel {

/// A village on the water. One cat sits in the open, and one each waits behind the pattern board, the safe,
/// the roof clocks, the column, the barrel, the bell, the tower sliders, the letter and the lever. The lever
/// is won by drawing three figures, each in one stroke.
class Level5 : public LevelScript<LevelBase5> {
public:
    void describe(Fields& fields) override;
    void init() override;
    void processEvent() override;
    void setupKidsMode() override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void loadProgress(const LevelProgressNew& snapshot) override;

private:
    /// A segment between two neighbouring points of the drawing's grid.
    struct Line {
        Element* pos1;
        Element* pos2;
        LineRenderer* lightning;
        /// It is part of the drawn stroke.
        bool used = false;

        bool endsAt(const Element* point) const { return pos1 == point || pos2 == point; }
        Element* otherEnd(const Element* point) const { return pos1 == point ? pos2 : pos1; }
    };

    void initQuests();
    void initScenery();
    void initPatternBoard();
    void initSafe();
    void initClocks();
    void initColumn();
    void tapToys();

    // The puzzles (level5_puzzles.cpp), in the order in which every frame polls them.

    void roletnePuzzle();
    void windowRotator();
    void countDialStop(int detent);
    void fadeDialMarks();
    void roofPuzzle();
    void waterRiserPuzzle();
    void barrelPuzzle();
    void bellPuzzle();
    void sliderDoorPuzzle();
    void dragTowerSlider(Element* slider, Elements markers, const AnimatedElement* endDoor);
    void letterPuzzle();
    void leverInteraction();

    // The drawing (level5_drawing.cpp)

    static constexpr int FIGURE_COUNT = 3;

    void initDrawing();
    Line makeLine(Element* from, Element* to) const;
    void drawingPuzzle();
    void drawStroke();
    Line* lineTowardPointer(const Element* junction);
    void turnOnto(Line* chosen);
    void rewindStroke();
    void takeBackLastLine();
    void showStroke();
    bool isFigureComplete() const;
    /// Wipes the stroke at once, where the reset button rewinds it.
    void deleteLines();

    LineRenderer* lightningPrefab = nullptr;
    /// Of the stroke's tip; the rest is white.
    Color lineColor = WHITE;
    ParticleSystem* shipEffect = nullptr;
    ParticleSystem* barrelHit = nullptr;

    PatternPuzzle roletnePattern;

    /// How many of the safe's stops have been dialled in a row.
    int windowRotatorIndex = 0;
    /// The dial was touched and has not yet come to rest.
    bool startedRotation = false;

    /// Never changed after `init`, so the pointers into it hold.
    std::vector<Line> lines;
    /// The stroke runs from the centre over `prevLines` to `lastPoint`, and from there along `currentLine` to
    /// the slider.
    std::vector<Line*> prevLines;
    Element* lastPoint = nullptr;
    Line* currentLine = nullptr;
    /// How many figures have been drawn.
    int solutionIndex = 0;
};

}  // namespace tambrel
