#include "levels/egypt/level10.h"

#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace tambrel {
namespace {

constexpr float LEVER_PULL = 0.178f;
constexpr float CRATE_OPEN = 0.7f;

constexpr int COLUMN_DETENTS = 4;
constexpr std::array COLUMN_CODE{1, 0, 2, 3};

constexpr float OPENER_SPEED = 4;
constexpr float OPENER_SNAP = 0.4f;
constexpr float OPENER_OPEN = 0.95f;
constexpr float TRIANGLE_LIGHT_SPEED = 2;
constexpr float TRIANGLE_SNAP = 0.9f;

constexpr float SLIDER_RELEASED = 0.2f;
constexpr float SLIDER_SNAP = 0.9f;
constexpr float SLIDER_OPEN = 0.71f;
constexpr float SWITCH_SNAP = 0.8f;

constexpr Vec3 GUN_START_ANGLES{0, 30, -17};
constexpr float GUN_RISEN = 0.9f;
constexpr float AIM_DEGREES_PER_SCREEN = 25;
constexpr float GUN_MOST_YAW = 50;
constexpr float GUN_MOST_ROLL = 35;
constexpr float BEAM_REACH = 1;
constexpr float STRAY_BEAM_LENGTH = 10;
constexpr float DIAMOND_CHARGE_SPEED = 0.5f;

// The cosine within which a tilt counts as along a piece of the track.
constexpr float ALONG_TRACK = 0.9f;
constexpr float MAZE_BORDER_WIDTH = 0.01f;
constexpr float TILT_PER_UNIT_ROLLED = 10;

constexpr float POSTCARD_DOOR_SNAP = 0.6f;

}  // namespace

void Level10::describe(Fields& fields) {
    Level::describe(fields);
    fields("njuskaHit", njuskaHit);
    fields("stoneHit", stoneHit);
    fields("fire1", fire1);
    fields("fire2", fire2);
}

void Level10::init() {
    initItems({leverPickup, pyramid1, pyramid2, pyramid3, pyramid4},
              {itemLever, itemPyramid_1, itemPyramid_2, itemPyramid_3, itemPyramid_4});
    initQuests();
    registerZoomAreas({
        {cat1Zoom, camCat1},         {cat2Zoom, camCat2},
        {cat3Zoom, camCat3},         {cat4Zoom, camCat4},
        {cat5Zoom, camCat5},         {cat7Zoom, camCat7},
        {cat6Zoom, camCat6},         {cat8Zoom, camCat8},
        {cat9Zoom, camCat9},         {cat10Zoom, camCat10},
        {cat11Zoom, camCat11},       {leverZoom, camLever},
        {column1Zoom, camColumn1},   {hintColumnZoom, camHintColumn},
        {pyramid1Zoom, camPyramid1}, {pyramid2Zoom, camPyramid2},
        {pyramid3Zoom, camPyramid3}, {pyramid4Zoom, camPyramid4},
        {laserZoom, camLaser},       {laser2Zoom, camLaser2},
        {daVinciZoom, camDaVinci},
    });
    for (auto* tree : {treeGo, treeGo2}) playLoop(tree, 0.8f);

    initLaser();
    rotatorTri->area = rotoClicko;
    animateEmission(turnOnTri);
    for (auto* ring : columnRot_List) registerHotspots(ring, COLUMN_DETENTS, CIRCULAR);
    for (auto* roller : rotators_List) roller->circular = true;
    makeInvisible({rotoClicko, cat8Zoom, leverPlaced});
    makeUnusable({alien_6, alien_7, alien_8, alien_9, alien_10, post_egypt5});
}

void Level10::initQuests() {
    registerQuests({"camCat1", "alien_1", "camCat2", "alien_2", "camCat3", "alien_3"});
    registerQuests({"camCat4", "alien_4", "camCat5", "alien_5"});

    registerQuest("camColumn1");
    registerQuest("rotacijaKolumn", {camColumn1});
    registerQuest("alien_8");

    registerQuest("leverPickup", {camLever, prefCamNoItem(camCat7, itemLever)});
    registerQuest("camCat7");
    registerQuest("otvoriKutiju", {camCat7});
    registerQuest("alien_7");

    registerQuest("camCat6");
    registerQuest("otvoriPsa", {camCat6});
    registerQuest("alien_6");

    registerQuest("camDaVinci");
    registerQuest("rotatoriSnake", {camDaVinci});
    registerQuest("alien_10");

    registerQuest("pyramid1", {camPyramid1, prefCamNoItem(camLaser, itemPyramid_1)});
    registerQuest("pyramid2", {camPyramid2, prefCamNoItem(camLaser, itemPyramid_2)});
    registerQuest("pyramid3", {camPyramid3, prefCamNoItem(camLaser, itemPyramid_3)});
    registerQuest("pyramid4", {camPyramid4, prefCamNoItem(camLaser, itemPyramid_4)});
    registerQuest("camLaser");
    registerQuest("placePyramidAndOpen", {camLaser});
    registerQuest("openLaser", {camLaser2});
    registerQuest("alien_9");
}

void Level10::initLaser() {
    makeInvisible(placedPyramid_List);
    makeUnusable(moveThings_List);
    makeUnusable({laser2Zoom, laserGun, s1, s2});
    animateEmission(diamondColor);

    laser = laserGun->object()->getInChildren<LineRenderer>();
    particleSystem = laser ? laser->object()->getInChildren<ParticleSystem>() : nullptr;
    if (!particleSystem) throw std::runtime_error("laserGun needs a beam below it, and a sparkle below that");
    showBeam(false);
    laserGun->object()->setLocalRotation(euler(GUN_START_ANGLES));
}

void Level10::loadProgress(const LevelProgressNew& snapshot) {
    selectedRotator = snapshot.selectedRotator;
    const auto isPoint = [&](int index) { return index >= 0 && index < std::ssize(empColors_List); };
    if (isPoint(snapshot.currentLine1) && isPoint(snapshot.currentLine2)) {
        currentLine = {snapshot.currentLine1, snapshot.currentLine2};
    }
}

void Level10::saveProgress(LevelProgressNew& snapshot) {
    snapshot.selectedRotator = selectedRotator;
    snapshot.currentLine1 = currentLine.first;
    snapshot.currentLine2 = currentLine.second;
}

void Level10::processEvent() {
    leverInteraction();
    if (!inKidsMode()) {
        laserPuzzle();
        codePuzzle();
        pyramidOpenerPuzzle();
        labirint();
        pyramid2Zoom->usable = !isZoomedTo({pyramid2Zoom, cat10Zoom});
    }
    tapToys();
    closeEmptyViews();
    uncoverOnSlide(doorPost, post_egypt5, POSTCARD_DOOR_SNAP);
}

// The lever goes into the crate, and the fourth pull on it throws the crate open.
void Level10::leverInteraction() {
    if (alien_7->usable) return;

    if (checkPlaceItem(itemLever, placeLeverHere)) leverPlaced->visible = true;
    if (!leverPlaced->visible) return;

    if (isReleased(placeLeverHere)) {
        play(leverPlaced, 1, leverPlaced->current + LEVER_PULL);
        play(empCrateBounce);
        empCrateBounce->current = 0;
        focused = nullptr;
    }
    if (leverPlaced->current <= CRATE_OPEN) return;

    play(leverPlaced);
    play(crateMain);
    focused = nullptr;
    alien_7->usable = true;
    makeUnusable({placeLeverHere, leverPlaced});
    finishQuest("otvoriKutiju");
}

// Four rings of a column; the lower two sink when all rest on the code.
void Level10::codePuzzle() {
    if (alien_8->usable) return;

    for (auto* ring : columnRot_List) rotateFacing(ring, UP);
    if (!isOneFocused(columnRot_List) && restOn(columnRot_List, COLUMN_CODE)) {
        play(dropperDown);
        alien_8->usable = true;
        finishQuest("rotacijaKolumn");
    }
    vibrateOnHotspotList(columnRot_List);
}

// Four leaves fold back from a triangle, and a full turn of that opens the statue's head.
void Level10::pyramidOpenerPuzzle() {
    if (alien_6->usable) return;

    rotateFacingSnapToEnd(openerPyramid_1, -openerPyramid_1->object()->right(), OPENER_SPEED, OPENER_SNAP);
    rotateFacingSnapToEnd(openerPyramid_2, -UP, OPENER_SPEED, OPENER_SNAP);
    rotateFacingSnapToEnd(openerPyramid_3, openerPyramid_3->object()->right(), OPENER_SPEED, OPENER_SNAP);
    rotateFacingSnapToEnd(openerPyramid_4, UP, OPENER_SPEED, OPENER_SNAP);
    const bool unfolded =
        std::ranges::all_of(openerPyramid_List, [](auto* opener) { return opener->current >= OPENER_OPEN; });
    if (!unfolded || isOneFocused(openerPyramid_List)) return;

    play(turnOnTri, TRIANGLE_LIGHT_SPEED);
    rotoClicko->visible = true;
    makeUnusable(openerPyramid_List);
    if (rotateAboveSnapToEnd(rotatorTri, -1, TRIANGLE_SNAP)) {
        play(headDog);
        alien_6->usable = true;
        switchZoomCamera(camCat8);
        cat6Zoom->usable = false;
        cat8Zoom->visible = true;
        finishQuest("otvoriPsa");
    }
    charger->current = rotatorTri->current;
}

// The pyramids open the gun's well, two switches bare the diamond and raise the gun, and the beam must then
// rest on the diamond until it is full.
void Level10::laserPuzzle() {
    if (alien_9->usable) {
        showBeam(false);
        stopAudioEvent(laserGun, PlayEvent::Animate);
        return;
    }

    if (!laserGun->usable) {
        placePyramids();
        slidePyramids();
    }
    if (laserRiser->current > GUN_RISEN && !laser->object()->activeSelf()) {
        showBeam(true);
        playAudioEvent(laserGun, PlayEvent::Animate);
    }
    if (focused == laserGun) aimGun();
    const bool onReceiver = castBeam();

    if (dragSnapToEnd(s1, SWITCH_SNAP)) play(doors_1);
    if (dragSnapToEnd(s2, SWITCH_SNAP)) play(doors_2);
    if (areCurrent({s1, s2}, 1)) {
        if (onReceiver) offsetCurrent(diamondColor, DIAMOND_CHARGE_SPEED * Time::deltaTime());
        play(laserRiser);
        laserGun->usable = true;
    }
    if (diamondColor->current < 1) return;

    play(upperCat);
    alien_9->usable = true;
    finishQuest("openLaser");
}

// The pyramids are alike, so whichever is brought fills the next socket.
void Level10::placePyramids() {
    const std::array sockets{placedPyramid_2, placedPyramid_3, placedPyramid_4, placedPyramid_1};
    for (auto* item : itemPyramid_List) {
        if (!checkPlaceItem(item, placePyramid)) continue;
        const auto empty = std::ranges::find(sockets, false, &Element::visible);
        if (empty != sockets.end()) (*empty)->visible = true;
    }
}

void Level10::slidePyramids() {
    if (!std::ranges::all_of(placedPyramid_List, &Element::visible) || !isInView(laserZoom)) return;
    // In AR mode no change of view ends this step.
    if (riserLaserko->playing || riserLaserko->current != 0) return;

    placePyramid->usable = false;
    for (auto* slider : moveThings_List) {
        if (!slider->usable) play(slider, 1, SLIDER_RELEASED);
        slider->usable = true;
        dragSnapToEnd(slider, SLIDER_SNAP);
    }
    if (!std::ranges::all_of(moveThings_List, [](auto* slider) { return slider->current >= SLIDER_OPEN; }))
        return;

    // The last slider is still under the finger, where it would not play.
    focused = nullptr;
    for (auto* slider : moveThings_List) play(slider);
    play(riserLaserko);
    makeUsable({s1, s2});
    switchZoomCamera(camLaser2);
    laserZoom->usable = false;
    finishQuest("placePyramidAndOpen");
}

void Level10::showBeam(bool shown) {
    particleSystem->object()->setActive(shown);
    laser->object()->setActive(shown);
}

void Level10::aimGun() {
    Object* gun = laserGun->object();
    const Vec3 turn = Vec3{0, changeRelative.y, changeRelative.x} * AIM_DEGREES_PER_SCREEN;
    gun->setLocalRotation(euler(eulerDegrees(gun->localRotation()) - turn));

    const Vec3 angles = eulerDegrees(gun->localRotation());
    gun->setLocalRotation(
        euler(0, clampAngle(angles.y, 0, GUN_MOST_YAW), clampAngle(angles.z, -GUN_MOST_ROLL, GUN_MOST_ROLL)));
}

float Level10::clampAngle(float angle, float min, float max) {
    const float opposite = (min + max) / 2 - 180;
    const float turns = std::floor((angle - opposite) / 360);
    const float offset = std::isinf(turns) ? 0 : 360 * turns;
    return std::clamp(angle, offset + min, offset + max);
}

bool Level10::castBeam() {
    const Vec3 muzzle = laserGun->position();
    const auto met = Physics::raycast(scene(), Ray{muzzle, -laserGun->object()->right()}, BEAM_REACH);
    if (!met) {
        particleSystem->stop();
        laser->setPosition(1, {-STRAY_BEAM_LENGTH, 0, 0});
        return false;
    }

    particleSystem->play();
    particleSystem->object()->setPosition(met->point);
    laser->setPosition(1, {-glm::distance(muzzle, met->point), 0, 0});
    return met->collider->object() == reciverLaser->object();
}

// A ball rolls along a track as rollers are dragged: one pair serves the lower half and one the upper. The
// halves meet at the height of point 7.
void Level10::labirint() {
    if (alien_10->usable) return;

    rotateFacing(rotators_1, UP);
    rotateFacing(rotators_2, rotators_4->object()->up());
    rotateFacing(rotators_3, UP);
    rotateFacing(rotators_4, rotators_4->object()->up());

    const int point = getCurrentSliderPoint(snakeMover);
    const Vec3 tilt = mazeTilt();
    if (point != -1 && !isZero(tilt)) chooseMazeLine(point, normalized(tilt));
    if (point == std::ssize(empColors_List) - 1 || inArMode()) {
        play(doorKockice);
        alien_10->usable = true;
        finishQuest("rotatoriSnake");
    }
    rollBall(tilt);
}

int Level10::getCurrentSliderPoint(const Element* slider) const {
    const auto found =
        std::ranges::find_if(empColors_List, [&](auto* point) { return closeEnough(slider, point); });
    return found == empColors_List.end() ? -1 : static_cast<int>(found - empColors_List.begin());
}

Vec3 Level10::mazeTilt() const {
    if (isOneFocused({rotators_1, rotators_3})) return {0, 0, changeRelative.x};
    if (isOneFocused({rotators_2, rotators_4})) return {0, changeRelative.y, 0};
    return {};
}

void Level10::chooseMazeLine(int point, Vec3 direction) {
    const auto alignment = [&](int neighbour) {
        if (neighbour < 0 || neighbour >= std::ssize(empColors_List)) return 0.0f;
        return glm::dot(
            direction, normalized(empColors_List[neighbour]->position() - empColors_List[point]->position()));
    };
    const auto enter = [&](int neighbour) {
        const float height = empColors_List[neighbour]->position().y;
        const float border = empColors_7->position().y;
        const float margin = MAZE_BORDER_WIDTH * levelGO->localScale().y;
        if ((height <= border + margin && isOneFocused({rotators_3, rotators_4})) ||
            (height >= border - margin && isOneFocused({rotators_1, rotators_2}))) {
            currentLine = {point, neighbour};
        }
    };

    if (alignment(point + 1) >= ALONG_TRACK) {
        enter(point + 1);
    } else if (alignment(point - 1) > ALONG_TRACK) {
        enter(point - 1);
    }
}

void Level10::rollBall(Vec3 tilt) {
    const Vec3 a = empColors_List[currentLine.first]->position();
    const Vec3 b = empColors_List[currentLine.second]->position();
    const bool isLower = std::max(a.y, b.y) <= empColors_7->position().y;
    if (!(isLower ? isOneFocused({rotators_3, rotators_4}) : isOneFocused({rotators_1, rotators_2}))) return;

    for (const auto& [to, from] : {std::pair{a, b}, std::pair{b, a}}) {
        if (glm::dot(normalized(tilt), normalized(to - from)) <= ALONG_TRACK) continue;
        setPosition(snakeMover,
                    moveTowards(snakeMover->position(), to, glm::length(tilt) / TILT_PER_UNIT_ROLLED));
    }
}

void Level10::tapToys() {
    if (spendTap(njuskaClick)) {
        njuskaHit->play();
        play(njuska, 0.5f);
    }
    if (spendTap(clickStone)) {
        stoneHit->play();
        play(dropStone, 0.6f);
    }
    if (isTapped(dropStoneTop)) playOnce(dropStoneTop);
    lightTorchOnTap(fireOn1, fire1);
    lightTorchOnTap(fireOn2, fire2);
}

void Level10::closeEmptyViews() {
    closeOnceTaken(cat1Zoom, alien_1);
    closeOnceTaken(cat2Zoom, alien_2);
    closeOnceTaken(cat3Zoom, alien_3);
    closeOnceTaken(cat4Zoom, alien_4);
    closeOnceTaken(cat5Zoom, alien_5);
    closeOnceTaken(pyramid1Zoom, pyramid1);
    closeOnceTaken(pyramid2Zoom, pyramid2);
    closeOnceTaken(pyramid3Zoom, pyramid3);
    closeOnceTaken(pyramid4Zoom, pyramid4);
    closeOnceTaken(cat10Zoom, post_egypt6);
    closeOnceTaken(cat9Zoom, post_egypt4);
    closeOnceTaken(cat11Zoom, post_egypt5);
    closeOnceTaken(leverZoom, leverPickup);
}

// The crate is left to the player, with its lever in place.
void Level10::setupKidsMode() {
    setCurrents({doorKockice, headDog, dropperDown, doors_1, doors_2, upperCat}, 1);
    columnRot_3->current = 0.5f;
    makeVisible({cat8Zoom, leverPlaced});
    makeUnusable({cat6Zoom, laserZoom, hintColumnZoom, alien_7});
    makeUsable({laser2Zoom, cat7Zoom});
}

}  // namespace tambrel
