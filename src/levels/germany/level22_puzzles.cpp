#include "engine/core/time.h"
#include "level/puzzles/free_slots.h"
#include "levels/germany/level22.h"

namespace tambrel {
namespace {

constexpr int SLOTS_PER_DRUM = 4;
constexpr float DRUM_RADIUS = 0.1f;
constexpr float DRUM_SPEED = -1;
constexpr float PIECE_GLIDE_SPEED = 4;

constexpr int TILE_COLUMNS = 3;
constexpr int TILE_POINTS = 12;
constexpr float TILE_SECONDS = 0.2f;
constexpr float SHIELD_DOWN = 0.9f;
constexpr float HAMMER_SNAP = 0.8f;

constexpr float LASER_REACH = 0.03f;
constexpr int BUTTONS_PER_LASER = 2;
// By button; the middle ones of the top and bottom rows may be either way.
constexpr std::array<std::optional<bool>, 9> LASER_CODE{true, std::nullopt, true,         true, true,
                                                        true, true,         std::nullopt, true};

constexpr float LEVER_ROTOR_RADIUS = 0.1f;
constexpr float LEVER_ROTOR_SPEED = -1;
constexpr float LEVER_GLIDE_SPEED = 1;
constexpr int FIRST_GUARDED_POINT = 1;
constexpr int LAST_GUARDED_POINT = 4;

int positiveModulo(int value, int divisor) {
    return ((value % divisor) + divisor) % divisor;
}

}  // namespace

// ---- The drums

// Piece 1 takes the parent and the place of piece 2, and piece 2 those that piece 1 had.
void Level22::swapSliders(int index1, int index2) {
    Object* piece1 = trisSliders_List[index1]->object();
    Object* piece2 = trisSliders_List[index2]->object();
    const Vec3 firstPosition = piece1->position();
    Object* firstParent = piece1->parent();
    piece1->setParent(piece2->parent());
    piece1->setPosition(piece2->position());
    piece2->setParent(firstParent);
    piece2->setPosition(firstPosition);
}

// Three drums turn; each brings one of its four slots to a row where pieces cross from drum to drum. Each
// piece belongs on the drum whose sign it bears.
void Level22::rotorsPuzzle() {
    if (alien_8->usable) return;

    for (auto* rotor : trisRots_List) {
        if (focused == rotor) selectedSlider = nullptr;
        rotateFacing(rotor, UP, DRUM_RADIUS, DRUM_SPEED);
    }
    for (auto* piece : trisSliders_List) {
        if (focused != piece) continue;
        if (currentEvent == InteractionEvent::Up) selectedSlider = nullptr;
        if (focused != selectedSlider) selectRotorPiece(piece);
    }
    if (selectedSlider && selectedEnd != selectedStart) {
        if (focused == selectedSlider)
            dragFromTo(selectedSlider->object(), selectedStart->position(), selectedEnd->position());
        else
            settleRotorPiece();
    }
    if (!rotorPiecesSorted()) return;

    play(cat8Insider);
    play(cat8Lift);
    alien_8->usable = true;
    finishQuest("barrelRotator");
}

// The segment runs between junction slots only, from the piece's own drum toward the free ones. Its own slot
// only tells which drum it is on.
void Level22::selectRotorPiece(Element* piece) {
    int slot = 0;
    for (int i = 0; i < std::ssize(empTriPathers_List); ++i) {
        if (closeEnough(piece, empTriPathers_List[i])) slot = i;
    }
    const auto [j1, j2, j3] = junctionSlots();
    const bool free1 = isEmpty(j1), free2 = isEmpty(j2), free3 = isEmpty(j3);
    if (slot < SLOTS_PER_DRUM) {
        selectedStart = j1;
        selectedEnd = free2 && free3 ? j3 : free2 ? j2 : j1;
    } else if (slot < 2 * SLOTS_PER_DRUM) {
        selectedStart = free1 ? j1 : j2;
        selectedEnd = free3 ? j3 : j2;
    } else {
        selectedStart = j3;
        selectedEnd = free2 && free1 ? j1 : free2 ? j2 : j3;
    }
    selectedSlider = piece;
}

// At detent h, slot (1 - h) mod 4 of each drum faces the row.
std::array<Element*, 3> Level22::junctionSlots() const {
    std::array<Element*, 3> slots{};
    for (int k = 0; k < 3; ++k) {
        const int hotspot = getHotspot(trisRots_List[k]);
        slots[k] = empTriPathers_List[SLOTS_PER_DRUM * k + positiveModulo(1 - hotspot, SLOTS_PER_DRUM)];
    }
    return slots;
}

bool Level22::isEmpty(const Element* slot) const {
    return std::ranges::none_of(trisSliders_List,
                                [&](const Element* piece) { return closeEnough(piece, slot); });
}

// A piece let go glides to the nearest slot, and goes round with the drum that owns that slot from then on:
// the first four slots are the first drum's, and so on.
void Level22::settleRotorPiece() {
    Element* slot = getClosestElement(selectedSlider, empTriPathers_List);
    const auto index = std::ranges::find(empTriPathers_List, slot) - empTriPathers_List.begin();
    Object* piece = selectedSlider->object();
    piece->setPosition(
        moveTowards(piece->position(), slot->position(), PIECE_GLIDE_SPEED * Time::deltaTime()));
    piece->setParent(trisRots_List[index / SLOTS_PER_DRUM]->object());
}

bool Level22::rotorPiecesSorted() const {
    constexpr std::array FIRST_PIECE_OF_DRUM{0, 3, 6, 10};
    for (int drum = 0; drum < 3; ++drum) {
        for (int p = FIRST_PIECE_OF_DRUM[drum]; p < FIRST_PIECE_OF_DRUM[drum + 1]; ++p) {
            const Element* piece = trisSliders_List[p];
            if (focused == piece) return false;
            const bool onItsDrum = std::any_of(empTriPathers_List.begin() + SLOTS_PER_DRUM * drum,
                                               empTriPathers_List.begin() + SLOTS_PER_DRUM * (drum + 1),
                                               [&](const Element* slot) { return closeEnough(piece, slot); });
            if (!onItsDrum) return false;
        }
    }
    return true;
}

// ---- The tile board and the hammer

// Four tiles slide on a board of three columns and four rows, one point a stroke. Set right, they drop the
// shield that hides the hammer.
void Level22::likoviSwipe() {
    if (alien_4->usable) return;

    if (currentEvent == InteractionEvent::Up) resetSwipe = false;
    if (dirSwipe4 != Vec2{0, 0} && swipeUsable && !resetSwipe) {
        for (auto* tile : slidersColors_List) {
            if (focused != tile) continue;
            const int e = getCurrentSliderPoint(tile);
            if (e == -1) continue;
            if (e % TILE_COLUMNS != TILE_COLUMNS - 1 && dirSwipe4 == Vec2{1, 0})
                tryMove(tile, empPathColors_List[e + 1]);
            else if (e % TILE_COLUMNS != 0 && dirSwipe4 == Vec2{-1, 0})
                tryMove(tile, empPathColors_List[e - 1]);
            else if (e >= TILE_COLUMNS && dirSwipe4 == Vec2{0, 1})
                tryMove(tile, empPathColors_List[e - TILE_COLUMNS]);
            else if (e < TILE_POINTS - TILE_COLUMNS && dirSwipe4 == Vec2{0, -1})
                tryMove(tile, empPathColors_List[e + TILE_COLUMNS]);
        }
    }

    if (shieldDropDown->current <= SHIELD_DOWN || !dragSnapToEnd(upperCekic, HAMMER_SNAP)) return;
    switchZoomCamera(camCat9);
    play(windowCat4);
    alien_4->usable = true;
    finishQuest("solveSignPost");
}

int Level22::getCurrentSliderPoint(const Element* tile) const {
    for (int i = 0; i < std::ssize(empPathColors_List); ++i) {
        if (closeEnough(tile, empPathColors_List[i])) return i;
    }
    return -1;
}

void Level22::tryMove(Element* tile, const Element* target) {
    for (const auto* other : slidersColors_List) {
        if (other != tile && closeEnough(other, target)) return;
    }
    swipeUsable = false;
    resetSwipe = true;
    ZelmTween::tweenLocPos(twPlayer, tile->object(), target->object()->localPosition(), TILE_SECONDS,
                           [this] { endOfSlide(); });
}

void Level22::endOfSlide() {
    swipeUsable = true;
    for (std::size_t k = 0; k < slidersColors_List.size(); ++k) {
        if (!closeEnough(slidersColors_List[k], empPathColors_List[TILE_SOLUTION[k]])) return;
    }
    switchZoomCamera(camCat26);
    play(shieldDropDown);
}

// A snapshot keeps no tween, so a tile taken in mid-slide would stand between points, where no swipe moves it
// and the end of its slide would never come. It goes to its nearest free point, and the test that the slide's
// end would have made is made here.
void Level22::restoreTiles() {
    swipeUsable = true;
    putOnNearestFreeSlots(slidersColors_List, empPathColors_List);
    if (shieldDropDown->current == 0) endOfSlide();
}

// ---- The lasers

// Nine buttons; a laser joins two that are on. The lasers of the right buttons draw an H.
void Level22::lasersPuzzle() {
    if (alien_10->usable) return;

    for (std::size_t i = 0; i < laserButtons_List.size(); ++i) {
        auto* button = laserButtons_List[i];
        if (isReleased(button)) {
            vibrate();
            laserButtonsState[i] = !laserButtonsState[i];
        }
        moveCurrentTowards(button, laserButtonsState[i] ? 1 : 0, Time::deltaTime());
    }
    for (auto* laser : empLasors_List) {
        int joined = 0;
        for (std::size_t i = 0; i < laserButtons_List.size(); ++i) {
            if (laserButtonsState[i] &&
                distance(laserButtons_List[i]->position(), laser->position()) < LASER_REACH)
                ++joined;
        }
        laser->visible = joined == BUTTONS_PER_LASER;
    }
    for (std::size_t i = 0; i < LASER_CODE.size(); ++i) {
        if (LASER_CODE[i] && laserButtonsState[i] != *LASER_CODE[i]) return;
    }

    play(lasersDoor);
    alien_10->usable = true;
    finishQuest("solveLasers");
}

// ---- The lever track

// A lever runs along six points. Four rotors guard the middle ones, and let it pass only at their first
// detent.
void Level22::snakeRotosPuzzle() {
    if (alien_3->usable) return;

    for (auto* rotor : snakeRotos_List) rotateFacing(rotor, UP, LEVER_ROTOR_RADIUS, LEVER_ROTOR_SPEED);
    vibrateOnHotspotList(snakeRotos_List);

    if (focused == leverFours) {
        if (focused != focusedPrevFrame) {
            for (int p = 0; p < std::ssize(empFourPath_List); ++p) {
                if (closeEnough(leverFours, empFourPath_List[p])) currentElement = p;
            }
        }
        Element* forward = empFourPath_List.front();
        Element* backward = empFourPath_List.front();
        for (int p = currentElement; p < std::ssize(empFourPath_List) && isLeverPointOpen(p); ++p)
            forward = empFourPath_List[p];
        for (int p = currentElement; p >= 0 && isLeverPointOpen(p); --p) backward = empFourPath_List[p];
        if (forward != backward) dragFromTo(leverFours->object(), backward->position(), forward->position());
    } else {
        const Element* nearest = getClosestElement(leverFours, empFourPath_List);
        Object* lever = leverFours->object();
        lever->setPosition(
            moveTowards(lever->position(), nearest->position(), LEVER_GLIDE_SPEED * Time::deltaTime()));
    }

    if (!closeEnough(leverFours, empFourPath_List.back())) return;
    focused = nullptr;
    play(openDoorLever);
    play(cat3Lift);
    alien_3->usable = true;
    finishQuest("singleLeverRotator");
}

// Point p of the middle four is guarded by rotor 4 - p, counting both from 0.
bool Level22::isLeverPointOpen(int point) const {
    if (point < FIRST_GUARDED_POINT || point > LAST_GUARDED_POINT) return true;
    return isAtHotspot(snakeRotos_List[LAST_GUARDED_POINT - point], 0, 0.001f);
}

}  // namespace tambrel
