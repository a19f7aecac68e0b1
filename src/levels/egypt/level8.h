#pragma once

#include "bindings/LevelBase8.h"
#include "levels/level_script.h"

namespace tambrel {

/// The first level: a domed house with an obelisk. Five cats sit in the open, and one each waits behind the
/// key gate, the window slider, the pumps, the code gate and the dome. A new player is led to the first
/// three.
class Level8 : public LevelScript<LevelBase8> {
public:
    void describe(Fields& fields) override;
    void init() override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    void initQuests();
    void initScenery();
    void initKeyGate();
    void initSnakeSlider();
    void initPumps();
    void initCodeGate();
    void initKupola();

    void tapToys();
    void keyWindow();
    void gate();
    void snakeSliderInteraction();
    void dragSnakeSlider();
    void pumpPuzzle();
    void roundSnakePuzzle();
    void kupolaPuzzle();
    void turnKupolaRings();
    void updateCatViews();

    // The tutorial (level8_tutorial.cpp)

    void initTutorial();
    void processTutorial();
    void beginTutorial();
    void endTutorial();
    void setTutorialState2(TutorialState2 state);
    void promptTap(TutorialState2 state, Element* goal);
    void promptDrag(TutorialState2 state, AnimatedElement* ghost, Element* ghostPlace);
    void promptLeaving(Element* nextView, MoveRestriction orbit);
    void holdInView();
    void updateDragIcon();
    void followOpenedView();
    void followTakenCat();
    void followClosedView();
    void followOrbit();
    void followPuzzles();
    bool pullSliderOnto(const Element* point);

    ParticleSystem* fireOn = nullptr;
    ParticleSystem* fireOn2 = nullptr;
    ParticleSystem* obeliskHit = nullptr;
    ParticleSystem* chairHit = nullptr;

    std::vector<Element*> roundSnakeList;

    /// Whether to run the tutorial is still to be decided.
    bool tutorialCheck = false;
    bool tutorialPartOfLevel = false;
    /// The drag icon fades with the ghost's loop, and sits on `ghostPosObject`.
    AnimatedElement* sliderGhost = nullptr;
    Element* ghostPosObject = nullptr;
};

}  // namespace tambrel
