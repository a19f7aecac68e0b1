/*
 * Moves the level select between its pages and keeps the backgrounds, dots, years and sound in
 * step with it. The strip's position is the negative of the x of the page in view, and most
 * methods work from that one value. In each frame a touch drags the strip and clears the goal, the
 * first frame after release picks a new goal, and later frames ease towards it. The decoration and
 * the sound then follow from the new position, so they have to run after the scrolling. The
 * desktop edition skips all this and slides whole pages with tweens instead.
 */
#include "hub/timeline.h"

#include <numeric>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "hub/level6.h"
#include "level/visibility.h"

namespace tambrel {
namespace {

constexpr float NARROW_ASPECT = 0.5625f;
constexpr Vec2 CANVAS{712, 1264};

constexpr float DRAG_SPEED = 600;
/// So large that the least last move of a finger flings the strip to the next page.
constexpr float FLING_GAIN = 4'000'000;
constexpr float EASE_SPEED = 8;
constexpr float ARRIVAL_SOUND_DISTANCE = 30;
constexpr float INTRO_TIME = 6;
constexpr float PAGE_SLIDE_TIME = 0.5f;
constexpr float LEAST_MOVEMENT = 0.01f;
constexpr float OUT_OF_VIEW_MARGIN = 5;

constexpr float HINT_TIME = 2;
constexpr Vec2 HINT_FROM{220, -460};
constexpr Vec2 HINT_TO{-220, -460};

/// The dot that lies at the origin of the row.
constexpr int MIDDLE_DOT = 3;
constexpr float DOTS_Y = 178;
constexpr float DOT_Y = -51;
constexpr float YEAR_Y = -109.2f;

// The casts keep the fraction: 1080 by 1920 gives 0.5625, where whole numbers would give 0.
float screenAspect() {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

/// The lower of two that are as close.
int getClosestPack(float scrollPos, float offset, int pageCount) {
    // However hard the fling, the aim moves by half a page at most, so the strip goes no further
    // than a neighbouring page. With pages 712 wide, a strip dragged to -720 and flung left aims
    // at -1076, which is 364 from page 1 and 348 from page 2, so page 2 wins.
    const float reach = pageWidth() / 2;
    const float aim = scrollPos + std::clamp(offset, -reach, reach);
    int closest = 0;
    for (int page = 1; page < pageCount; ++page) {
        if (std::abs(aim + pageX(page)) < std::abs(aim + pageX(closest))) closest = page;
    }
    return closest;
}

}  // namespace

bool isScreenNarrow() {
    return screenAspect() < NARROW_ASPECT;
}

float pageWidth() {
    // Narrow screens keep the full canvas width of 712. Wider ones take their width from the
    // canvas height: an aspect of 0.75 gives 0.75 * 1264 = 948.
    return isScreenNarrow() ? CANVAS.x : screenAspect() * CANVAS.y;
}

float pageX(int page) {
    return pageWidth() * static_cast<float>(page);
}

// Once, on the first visit after a cat has been saved.
void Level6::scheduleSwipeHint() {
    if (save->progress.shownSwipeTutorial) return;

    for (const LevelPack& pack : levelOrder->packs) {
        for (const LevelEntry& level : pack.levels) {
            const LevelProgress* progress = findLevel(save->progress.levels, level.id);
            if (level.isPlaceholder() || !progress || progress->cats.empty()) continue;
            // The saved flag stops the hint on later visits, and the other one plays it on this
            // visit.
            save->progress.shownSwipeTutorial = playSwipeTutorial = true;
        }
    }
}

void Level6::placeTimeline() {
    const auto& dots = menu->MainGroup_S2_LevelSelectGroup_TimelinePoints_TimelinePoint_List;
    const auto& years = menu->MainGroup_S2_LevelSelectGroup_TimelinePoints_Year_List;
    for (int i = 0; i < std::ssize(dots); ++i) {
        // Dots lie closer together than pages by timelineDotsRatio. Dot 3 is at 0, and dot 0 is
        // three steps to the left. There must be a year for each dot.
        const float x = pageX(i - MIDDLE_DOT) / timelineDotsRatio;
        dots[i]->rectTransform()->setAnchoredPosition({x, DOT_Y});
        years.at(i)->rectTransform()->setAnchoredPosition({x, YEAR_Y});
    }
}

void Level6::jumpToPage(int page) {
    // The goal is set along with the position, or easeStrip would pull the strip back to the old
    // page.
    timelineGoal = lastSelectedTheme = page;
    timelineScrollPos = -pageX(page);
    menu->MainGroup_S2_LevelSelectGroup_ScrollParent->setAnchoredPosition({timelineScrollPos, 0});
}

void Level6::playTimelineIntro() {
    RectTransform* strip = menu->MainGroup_S2_LevelSelectGroup_ScrollParent;
    timelineStartAnim = true;
    timelineGoal = 0;
    // Starts at the page after the last theme and runs back to the first. Until the tween ends,
    // timelineStartAnim keeps scrollStrip from moving the strip as well.
    strip->setAnchoredPosition({-pageX(themeCount), 0});
    ZelmTween::tweenAnchorPos(twPlayer, strip, Vec2{}, INTRO_TIME, [this] { timelineStartAnim = false; });
}

void Level6::processTimeline() {
    // Keys come before the return below because they work in both editions.
    if (steamSelectUsable) pageByKeys();
    if (steamVersion) return;

    if (timelineStartAnim) {
        // The tween moves the strip during the intro, so the position is read back for the dots,
        // backgrounds and sound to follow.
        timelineScrollPos = menu->MainGroup_S2_LevelSelectGroup_ScrollParent->anchoredPosition().x;
    } else {
        moveSwipeHint();
        scrollStrip();
    }
    decorateTimeline();
    playScrollSound();
}

void Level6::pageByKeys() {
    const bool left = Input::wentDown(Key::A) || Input::wentDown(Key::LeftArrow);
    const bool right = Input::wentDown(Key::D) || Input::wentDown(Key::RightArrow);
    // Neither direction, or both at once, changes nothing.
    if (left == right) return;

    // With no page chosen yet, the first is in view.
    const int page = std::clamp(std::max(lastSelectedTheme, 0) + (right ? 1 : -1), 0, themeCount - 1);
    if (steamVersion) return steamSelectTheme(page);
    timelineGoal = lastSelectedTheme = page;
}

// Once it is called off, the hand ends its sweep.
void Level6::moveSwipeHint() {
    Image* hand = menu->MainGroup_S2_LevelSelectGroup_SwipeTutorialIcon;
    if (!playSwipeTutorial && hand->color.a <= 0) return;

    // After the hint is called off the timer is no longer wrapped. Once it passes 1 the sine turns
    // negative, and the test above then ends the movement.
    swipeTutorialTimer += Time::deltaTime() / HINT_TIME;
    // Taking off 1 keeps the remainder, so that the sweep repeats without a jump: 1.02 becomes
    // 0.02.
    if (playSwipeTutorial && swipeTutorialTimer > 1) swipeTutorialTimer -= 1;
    hand->color.a = std::sin(PI * swipeTutorialTimer);
    hand->rectTransform()->setAnchoredPosition(lerp(HINT_FROM, HINT_TO, swipeTutorialTimer));
}

void Level6::scrollStrip() {
    const bool touched = !Input::touches().empty() || Input::isMouseHeld(MouseButton::Left);
    // Touches don't move the strip while the continue or restart choice is open.
    if (touched && !isShown(menu->MainGroup_S2_ContinueRestartBackground)) {
        dragStrip();
    } else if (timelineGoal == NO_PAGE) {
        flingStrip();
    } else {
        easeStrip();
    }

    const float overshoot = pageWidth() / 2;
    // The strip can be pulled half a page beyond either end. With 712 wide pages the right limit
    // is 356.
    timelineScrollPos = std::clamp(timelineScrollPos, -pageX(themeCount) - overshoot, overshoot);
    menu->MainGroup_S2_LevelSelectGroup_ScrollParent->setAnchoredPosition({timelineScrollPos, 0});

    const auto& pages = menu->MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect_List;
    for (int i = 0; i < std::ssize(pages) - 2; ++i) {
        const float distance = std::abs(timelineScrollPos + pages[i]->anchoredPosition().x);
        // A page's opacity is restored only when it is practically a full page away, where the
        // change can't be seen. The last two pages are left out.
        if (distance >= pageWidth() - OUT_OF_VIEW_MARGIN) levelSelectGroups.at(i)->alpha = 1;
    }
}

void Level6::dragStrip() {
    const float move = changeRelative.x;
    // The strip stays put until the summed movement passes the dead zone, so a slightly shaky tap
    // doesn't shift it. The sum counts both directions and starts again in easeStrip.
    if (timelineChange > SWIPE_DEAD_ZONE) timelineScrollPos += move * DRAG_SPEED * screenAspect();
    timelineChange += std::abs(move);
    // The newest move goes to the front and the oldest drops out, so flingStrip sees just the last
    // few frames.
    std::shift_right(lastFrameChanges.begin(), lastFrameChanges.end(), 1);
    lastFrameChanges.front() = move;
    // Clearing the previous goal too lets the arrival sound play even when the strip settles on
    // the same page again.
    timelineGoal = prevTimelineGoal = NO_PAGE;
}

void Level6::flingStrip() {
    // The hint survives the first choice of a page and is called off by the next one.
    if (lastSelectedTheme != NO_PAGE) playSwipeTutorial = false;

    // If the last moves add up to zero, the strip simply settles on the nearest page.
    const float lastMoves = std::accumulate(lastFrameChanges.begin(), lastFrameChanges.end(), 0.0f);
    timelineGoal = lastSelectedTheme = getClosestPack(
        timelineScrollPos, lastMoves * FLING_GAIN * static_cast<float>(Screen::width()), themeCount + 1);
}

void Level6::easeStrip() {
    const float goal = -pageX(timelineGoal);
    // Covers a share of the remaining way each frame, so it slows as it nears: at 60 frames a
    // second about 8 / 60, or 13 percent.
    timelineScrollPos = lerp(timelineScrollPos, goal, EASE_SPEED * Time::deltaTime());
    // Plays once for each goal, when the strip comes within 30 units, since the goal is then
    // remembered as reached.
    if (timelineGoal != prevTimelineGoal && std::abs(timelineScrollPos - goal) < ARRIVAL_SOUND_DISTANCE) {
        Audio::playOneShot(
            menu->MainGroup_S2_LevelSelectGroup_CurrentPoint->object()->get<AudioEvent>()->Event);
        prevTimelineGoal = timelineGoal;
    }
    timelineChange = 0;
}

void Level6::decorateTimeline() {
    const bool betweenPages = timelineScrollPos >= -pageX(themeCount) && timelineScrollPos <= 0;
    const auto& backgrounds = menu->MainGroup_Backgrounds_BlurBack_List;
    float nearest = INFINITE;
    for (int i = 0; i < std::ssize(backgrounds); ++i) {
        const float distance = std::abs(pageX(i) + timelineScrollPos);
        // Neighbouring backgrounds cross-fade: with 712 wide pages and the strip at -178, the
        // first has 0.75 and the second 0.25. Beyond either end they keep their last values.
        if (betweenPages) backgrounds[i]->color.a = 1 - distance / pageWidth();
        nearest = std::min(nearest, distance);
    }
    // The marker is 70 wide on a page's centre and shrinks on the way to the next: 25 units off it
    // is 60.
    menu->MainGroup_S2_LevelSelectGroup_CurrentPoint->rectTransform()->setSizeDelta(
        Vec2{lerp(70.0f, 50.0f, nearest / 50)});

    // The row of dots moves slower than the pages, and the dot under the marker is the largest.
    const float rowX = (timelineScrollPos + pageX(MIDDLE_DOT)) / timelineDotsRatio;
    // With page 3 in view the row is at 0, which puts the dot at its origin under the marker.
    menu->MainGroup_S2_LevelSelectGroup_TimelinePoints->setAnchoredPosition({rowX, DOTS_Y});
    const auto& dots = menu->MainGroup_S2_LevelSelectGroup_TimelinePoints_TimelinePoint_List;
    const auto& years = menu->MainGroup_S2_LevelSelectGroup_TimelinePoints_Year_List;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        RectTransform* dot = dots[i]->rectTransform();
        // This is the page's distance from view divided by the ratio, so it is 0 for the dot of
        // the page in view.
        const float distance = std::abs(dot->anchoredPosition().x + rowX);
        dot->setSizeDelta(Vec2{lerp(50.0f, 30.0f, distance / 20)});
        years.at(i)->color = {1, 1, 1, 1 - clamp01(distance / 40)};
    }
}

void Level6::playScrollSound() {
    // The exchange stores the present position for the next frame and returns the last one.
    const float moved = timelineScrollPos - std::exchange(lastFrameTimelinePos, timelineScrollPos);
    if (std::abs(moved) <= LEAST_MOVEMENT) return scrollInstance.stop();

    // The strip moves left, with a negative change, when going to a later page.
    const std::string& sound = moved < 0 ? shared->menuSwipeRight : shared->menuSwipeLeft;
    if (sound.empty()) return;
    scrollInstance = Audio::createInstance(sound);
    scrollInstance.start();
    scrollInstance.release();
}

// The desktop edition has no strip: one page slides in as the other slides out.
void Level6::steamSelectTheme(int nextIndex) {
    const int index = std::max(lastSelectedTheme, 0);
    if (nextIndex == index) return;

    const auto& backgrounds = menu->MainGroup_Backgrounds_BlurBack_List;
    ZelmTween::tweenCol(twPlayer, backgrounds.at(index), CLEAR, 0.4f);
    ZelmTween::tweenCol(twPlayer, backgrounds.at(nextIndex), WHITE, 0.2f);

    const auto& pages = menu->MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect_List;
    RectTransform* leaving = pages.at(index);
    RectTransform* coming = pages.at(nextIndex);
    // A later page comes in from the right and pushes the old one out to the left; an earlier one
    // does the reverse.
    const float side = nextIndex < index ? -pageWidth() : pageWidth();
    const float y = coming->anchoredPosition().y;
    // Keys are ignored until the slide ends. The chosen theme changes only then, so another choice
    // before that would still start from the old page.
    steamSelectUsable = false;
    show(coming);
    ZelmTween::tweenAnchorPos(twPlayer, leaving, Vec2{-side, y}, PAGE_SLIDE_TIME);
    ZelmTween::tweenAnchorPos(twPlayer, coming, Vec2{side, y}, Vec2{0, y}, PAGE_SLIDE_TIME,
                              [this, leaving, nextIndex] {
                                  lastSelectedTheme = nextIndex;
                                  hide(leaving);
                                  steamSelectUsable = true;
                              });

    const Button* tab =
        menu->MainGroup_S2_LevelSelectGroup_SteamTimelinePoints_ThemeButton_List.at(nextIndex);
    Object* icon =
        menu->MainGroup_S2_LevelSelectGroup_SteamTimelinePoints_ThemeButton1_SelectedThemeIcon->object();
    // The tabs share one icon, which moves to the chosen tab as its first child.
    icon->setParent(tab->object(), Keep::LocalPose);
    icon->setSiblingIndex(0);
    icon->setLocalScale(Vec3{1});
}

}  // namespace tambrel
