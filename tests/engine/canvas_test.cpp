/*
 * Drives a headless-sized runtime of 356 by 632 pixels through queued input events, then checks
 * what the UI reports or paints. The fixture defines and loads a scene holding one canvas, and its
 * helpers add boxes, images and controls to that canvas. Events go through the static Input queue
 * and take effect when the runtime steps, so an action and its result are a frame apart. Touch
 * positions and screenshots are in pixels counted from the bottom left, while sizes and anchored
 * positions are in canvas units, two to a pixel at the starting size. The later tests read pixels
 * back or count paint calls.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/input/input.h"
#include "engine/platform/runtime.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/column_layout.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/gui.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/log_capture.h"

namespace tambrel {
namespace {

using enum PointerEventType;
using testing::ElementsAre;

// Compares x and y only, so it takes a Vec2 or a Vec3 alike and ignores z. The 0.01 tolerance
// absorbs rounding from scaling between pixels and units.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

// At half the reference size, so that pixels and canvas units cannot be mistaken for each other.
class CanvasTest : public testing::Test {
protected:
    // The middle of the 356 by 632 screen in pixels, where a box at anchored position {0, 0} is
    // centred.
    static constexpr Vec2 CENTRE{178, 316};

    // The builder fills in scene and canvas when the scene is built, so both pointers are null
    // until then. The helpers below depend on them.
    CanvasTest() {
        Scenes::define("Canvas", [this](Scene& built) {
            scene = &built;
            canvas = built.create("Canvas")->add<Canvas>();
        });
        Scenes::load("Canvas");
        runtime.step();
    }

    // Sizes and positions are in canvas units measured from the parent's centre until a test
    // changes the anchors. Without a parent the box goes directly under the canvas.
    RectTransform* box(Vec2 position, Vec2 size, Object* parent = nullptr) {
        auto* frame = scene->create("Box", parent ? parent : canvas->object())->add<RectTransform>();
        frame->setSizeDelta(size);
        frame->setAnchoredPosition(position);
        return frame;
    }

    Image* image(Vec2 position, Vec2 size, Object* parent = nullptr) {
        return box(position, size, parent)->object()->add<Image>();
    }

    // The image comes first because touches land on graphics: it gives the control an area to be
    // hit. At the starting scale the default 200 by 100 units cover 100 by 50 pixels.
    template <class Control>
    Control* control(Vec2 position = {}, Vec2 size = {200, 100}) {
        return image(position, size)->object()->add<Control>();
    }

    // One event, one frame. Tests that depend on something happening between two events can rely
    // on a full step separating them.
    void send(InputEvents::Any event) {
        Input::queue(std::move(event));
        runtime.step();
    }

    void tap(Vec2 point) {
        send(InputEvents::FingerDown{point});
        send(InputEvents::FingerUp{point});
    }

    Runtime runtime{Vec2i{356, 632}};
    Scene* scene = nullptr;
    Canvas* canvas = nullptr;
};

// The scale is the smaller of width / 712 and height / 1264. A 1280 by 632 screen gives min(1.80,
// 0.5) = 0.5, and a 712 by 2000 one gives min(1, 1.58) = 1, so the limiting side changes between
// the cases.
TEST_F(CanvasTest, TheReferenceSizeAlwaysFitsAndAnchorsFollowTheScreen) {
    // With anchors at opposite corners the size is relative to the parent: -20 leaves a margin of
    // 10 units on each side.
    RectTransform* stretched = box({}, {-20, -20});
    stretched->setAnchors({0, 0}, {1, 1});
    RectTransform* corner = box({-30, -40}, {60, 60}, stretched->object());
    corner->setAnchors({1, 1}, {1, 1});
    corner->setPivot({1, 1});

    for (const auto& [screen, scale] :
         {std::pair{Vec2{1280, 632}, 0.5f}, {{712, 2000}, 1.0f}, {{1, 1}, 1 / 1264.0f}}) {
        runtime.resize(screen);
        runtime.step();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), scale);
        // Corner 2 is the top right. The margin of 10 adds to the offsets of 30 and 40, which puts
        // it 40 and 50 units in from the screen's corner, times the scale in pixels.
        EXPECT_THAT(corner->worldCorners()[2], IsAt(screen.x - 40 * scale, screen.y - 50 * scale));
        EXPECT_EQ(corner->anchoredPosition(), Vec2(-30, -40));
    }
}

TEST_F(CanvasTest, WorldLocalAndAnchoredPositionsAgree) {
    RectTransform* frame = box({}, {100, 100});
    frame->setAnchors({0, 0}, {0, 0});
    EXPECT_THAT(frame->object()->position(), IsAt(0, 0));

    // World positions are pixels, so {50, 100} at scale 0.5 reads back as {100, 200} units from
    // the bottom left anchor. The screen point ten pixels to the right is then 20 units away in
    // local space.
    frame->object()->setPosition({50, 100, 0});
    EXPECT_THAT(frame->anchoredPosition(), IsAt(100, 200));
    EXPECT_THAT(frame->screenToLocal({60, 100}), IsAt(20, 0));

    // At 712 by 1400 the scale becomes min(1, 1.11) = 1. The anchored position stays at {100,
    // 200}, so the world position has to move.
    runtime.resize({712, 1400});
    runtime.step();
    EXPECT_THAT(frame->object()->position(), IsAt(100, 200));

    // A local position counts from the parent's centre, an anchored one from the anchor. The
    // centre of a 712 by 1400 canvas lies {356, 700} from its bottom left corner.
    frame->object()->setLocalPosition({});
    EXPECT_THAT(frame->anchoredPosition(), IsAt(356, 700));

    frame->setAnchoredPosition({10, 10});
    const Object* copy = scene->instantiate(frame->object(), canvas->object());
    EXPECT_THAT(copy->get<RectTransform>()->anchoredPosition(), IsAt(10, 10));
}

// In pixels the back image reaches 100 from the centre, the front one 50 and their holder 25. An
// offset of 40 therefore meets both images, and 110 meets neither.
TEST_F(CanvasTest, TouchesStopAtTheFrontmostGraphicThatTakesThem) {
    Image* back = image({}, {400, 400});
    Object* holder = box({}, {100, 100})->object();
    Image* front = image({}, {200, 200}, holder);
    const auto touched = [&](Vec2 offset = {}) { return EventSystem::graphicAt(*scene, CENTRE + offset); };
    EXPECT_EQ(touched({40, 0}), front);
    EXPECT_EQ(touched({110, 0}), nullptr);

    // The mask cuts touches as well as painting: 40 pixels out is beyond the holder's 25, so the
    // front image no longer takes the touch there.
    holder->add<Mask>();
    EXPECT_EQ(touched({40, 0}), back);

    // Full transparency does not stop touches. What stops them is any one of the three flags
    // below, each cleared alone and then restored.
    auto* group = holder->add<CanvasGroup>();
    group->alpha = 0;
    EXPECT_EQ(touched(), front);
    for (bool* flag : {&group->blocksRaycasts, &front->raycastTarget, &front->enabled}) {
        *flag = false;
        EXPECT_EQ(touched(), back);
        *flag = true;
    }

    // Flattening along z leaves the area on screen unchanged, whereas a zero scale in x and y
    // leaves nothing to hit.
    holder->setLocalScale({1, 1, 0});
    EXPECT_EQ(touched(), front);
    holder->setLocalScale({0, 0, 1});
    EXPECT_EQ(touched(), back);

    // Sort order outranks creation order: the canvas made last stays behind at -1 and comes to the
    // front at 1.
    auto* other = scene->create("Other")->add<Canvas>();
    other->sortOrder = -1;
    Image* onOther = image({}, {50, 50}, other->object());
    EXPECT_EQ(touched(), back);
    other->sortOrder = 1;
    EXPECT_EQ(touched(), onOther);
}

TEST_F(CanvasTest, AClickNeedsPressAndReleaseOnTheSameControl) {
    auto* trigger = control<EventTrigger>();
    // The child reaches 12.5 pixels from the centre and the trigger 50. A press at the centre
    // lands on the child and a release 40 pixels away on the trigger itself, yet both count as the
    // same control.
    image({}, {50, 50}, trigger->object());
    std::vector<PointerEventType> heard;
    for (const auto type : {Enter, Exit, Down, Up, Click}) {
        // type is captured by value because the loop variable is gone by the time the entry is
        // called.
        trigger->entries.push_back({type, [&, type](const PointerEventData&) { heard.push_back(type); }});
    }

    send(InputEvents::FingerDown{CENTRE, 3});
    send(InputEvents::FingerUp{CENTRE + Vec2{40, 0}, 3});
    // exchange empties the list while handing over its contents, so the next gesture starts from
    // nothing. Exit comes last here because the finger is lifted while still over the trigger.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(Enter, Down, Up, Click, Exit));
    EXPECT_TRUE(EventSystem::isPointerOverUI(3));
    EXPECT_FALSE(EventSystem::isPointerOverUI(0));

    // Released away from the control, the finger leaves first, so Exit precedes Up and there is no
    // Click.
    send(InputEvents::FingerDown{CENTRE});
    send(InputEvents::FingerUp{{5, 5}});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(Enter, Down, Exit, Up));
    EXPECT_FALSE(EventSystem::isPointerOverUI(0));

    // Cancelling still delivers Up, so whatever reacted to Down can let go, but it does not make a
    // Click.
    send(InputEvents::FingerDown{CENTRE});
    send(InputEvents::Cancel{});
    EXPECT_THAT(heard, ElementsAre(Enter, Down, Up, Exit));
}

TEST_F(CanvasTest, ControlsObeyGroupsAndSurviveTheirListeners) {
    auto* toggle = control<Toggle>();
    auto* group = canvas->object()->add<CanvasGroup>();
    group->interactable = false;
    tap(CENTRE);
    EXPECT_FALSE(toggle->isOn());

    group->interactable = true;
    // The listener throws during the tap. The toggle must still end up on, and the exception must
    // not escape from the step.
    toggle->onValueChanged.addListener([](bool) { throw std::runtime_error("jammed"); });
    LogCapture log;
    tap(CENTRE);
    EXPECT_TRUE(toggle->isOn());

    // The pressed control is destroyed before the finger lifts. The release has to cope with its
    // absence, and the selection must not keep pointing at it.
    send(InputEvents::FingerDown{CENTRE});
    scene->destroy(toggle->object());
    runtime.step();
    send(InputEvents::FingerUp{CENTRE});
    EXPECT_EQ(EventSystem::selected(), nullptr);
}

// The track is 100 pixels wide, from 128 to 228. A press at 153 is a quarter of the way along, and
// 0.25 * 8 = 2.
TEST_F(CanvasTest, ASliderFollowsTheFingerBeyondItsTrack) {
    auto* slider = control<Slider>();
    slider->maxValue = 8;
    std::vector<float> values;
    slider->onValueChanged.addListener([&](float value) { values.push_back(value); });

    send(InputEvents::FingerDown{CENTRE - Vec2{25, 0}});
    // A frame with the finger at rest must not report the value again, or the list would hold a
    // second 2.
    runtime.step();
    // Far right of the track and far below it: the slider keeps following the finger it was
    // pressed with, and the value stops at the maximum.
    send(InputEvents::FingerMove{{350, 5}});
    EXPECT_THAT(values, ElementsAre(2, 8));
}

TEST_F(CanvasTest, ADropdownChoosesARowOrJustCloses) {
    auto* dropdown = control<Dropdown>();
    dropdown->options = {"Low", "Medium", "High"};

    tap(CENTRE);
    // The control is 50 pixels high, so 150 pixels down is the middle of the third row when rows
    // of that height hang below it: 25 to 75, 75 to 125, 125 to 175. That gives index 2.
    tap(CENTRE - Vec2{0, 150});
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_FALSE(dropdown->isOpen());

    tap(CENTRE);
    EXPECT_TRUE(dropdown->isOpen());
    // A tap outside the list closes it and keeps the earlier choice. Only the dropdown may then
    // remain under the canvas, so whatever was added while open has to be gone.
    tap({5, 5});
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(canvas->object()->children().size(), 1u);
}

TEST_F(CanvasTest, AnInputFieldEditsWholeCharactersWhileFocused) {
    auto* field = control<InputField>();
    // The limit counts characters, not bytes: the three that are kept take 1, 2 and 3 bytes in
    // UTF-8. Backspace likewise removes all three bytes of the last one.
    field->characterLimit = 3;

    tap(CENTRE);
    EXPECT_TRUE(Input::isTextInputOn());
    send(InputEvents::Text{"aжネコ"});
    EXPECT_EQ(field->text, "aжネ");
    send(InputEvents::KeyDown{Key::Backspace});
    EXPECT_EQ(field->text, "aж");

    // Tapping elsewhere takes the focus away, which also turns text input off, so later text does
    // not reach the field.
    tap({5, 5});
    send(InputEvents::Text{"b"});
    EXPECT_EQ(field->text, "aж");
    EXPECT_FALSE(Input::isTextInputOn());
}

// Rows stack from the column's top at +300. The third starts 100 + 10 + 50 + 10 = 170 down and is
// 80 high, so its centre is at 300 - 170 - 40 = 90.
TEST_F(CanvasTest, AColumnClosesGapsButLeavesMovedRowsAlone) {
    Object* column = box({}, {400, 600})->object();
    const std::array rows{box({}, {200, 100}, column), box({}, {200, 50}, column),
                          box({}, {200, 80}, column)};
    auto* layout = column->add<ColumnLayout>();
    layout->spacing = 10;
    layout->rebuild();
    EXPECT_THAT(rows[2]->object()->localPosition(), IsAt(0, 90));

    // The layout does not put rows back each frame, so a row may be moved by hand, for instance to
    // animate it.
    rows[2]->object()->setLocalPosition({7, 7, 0});
    runtime.step();
    EXPECT_THAT(rows[2]->object()->localPosition(), IsAt(7, 7));

    // A change in which rows are active does trigger a new layout. Without the second row the
    // third starts 110 down, which puts its centre at 300 - 110 - 40 = 150 and overrides the move
    // above.
    rows[1]->object()->setActive(false);
    runtime.step();
    EXPECT_THAT(rows[2]->object()->localPosition(), IsAt(0, 150));
}

TEST_F(CanvasTest, ImmediateControlsTakeTouchesBeforeTheCanvas) {
    struct Menu : Behaviour {
        int clicks = 0;
        bool on = false;
        std::string text;
        // The controls hand back their new state and Menu stores it, so on and text have to be
        // passed in again on the next call.
        void onGui() override {
            Gui::beginColumn(100);
            clicks += Gui::button("Go", 40);
            on = Gui::toggle(on, "On", 40);
            Gui::endColumn();
            Gui::beginColumn(100);
            text = Gui::textField(text, 40);
            Gui::endColumn();
        }
    };
    const auto* menu = scene->create("Menu")->add<Menu>();
    // Larger than the screen, so a tap that got past the immediate controls would reach this
    // toggle.
    const auto* below = control<Toggle>({}, {2000, 2000});
    runtime.step();

    // On a 632 pixel high screen, 610 is 22 below the top, inside the first 40 high row, and 565
    // is 67 below, inside the second. An x of 150 falls in the second column.
    tap({50, 610});
    tap({50, 565});
    tap({150, 610});
    runtime.step();
    send(InputEvents::Text{"42"});
    EXPECT_EQ(menu->clicks, 1);
    EXPECT_TRUE(menu->on);
    EXPECT_EQ(menu->text, "42");
    EXPECT_FALSE(below->isOn());
}

TEST_F(CanvasTest, DrawsSlicesFillsMasksAndFades) {
    constexpr Pixel RED{255, 0, 0, 255};
    constexpr Pixel GREEN{0, 255, 0, 255};
    constexpr Pixel NOTHING{0, 0, 0, 255};
    Bitmap framed(60, 60, RED);
    // Paints a green 20 by 20 square in the middle of the red bitmap, leaving a red frame 20
    // texels wide.
    for (int i = 0; i < 400; ++i) framed.at(20 + i % 20, 20 + i / 20) = GREEN;

    Image* sliced = image({0, 400}, {600, 200});
    sliced->sprite = std::make_shared<Texture>(framed);
    sliced->type = Image::Type::Sliced;
    // The border matches the red frame. At one texel per unit it is drawn 20 units or 10 pixels
    // wide, however far the middle is stretched.
    sliced->border = Vec4{20};
    sliced->pixelsPerUnit = 1;

    Image* filled = image({}, {400, 100});
    filled->color = {1, 0, 0, 1};
    filled->type = Image::Type::Filled;
    // The image spans x 78 to 278 in pixels, so a quarter filled from the left ends at 128,
    // between the two pixels read below.
    filled->fillAmount = 0.25f;

    // The window is 50 pixels wide, from 153 to 203, while the image inside it would reach from 78
    // to 278.
    Object* window = box({0, -400}, {100, 100})->object();
    window->add<Mask>();
    window->add<CanvasGroup>()->alpha = 0.5f;
    image({}, {400, 100}, window);

    const Bitmap picture = runtime.screenshot();
    // The sliced image starts at x 28: 33 is 5 pixels in, still on the 10 pixel border, and 60 is
    // in the stretched middle.
    EXPECT_EQ(picture.at(33, 516), RED);
    EXPECT_EQ(picture.at(60, 516), GREEN);
    EXPECT_EQ(picture.at(120, 316), RED);
    EXPECT_EQ(picture.at(135, 316), NOTHING);
    // White at half opacity over black gives about 128. At x 220 the image is cut off by the mask.
    EXPECT_NEAR(picture.at(178, 116).r, 128, 2);
    EXPECT_EQ(picture.at(220, 116), NOTHING);
}

// Counts the times it is painted.
struct Tally : Graphic {
    int paints = 0;
    void draw(Brush&, const Rect&) override { ++paints; }
};

// Skipping what lies behind is only right when the cover leaves no pixel of it visible. Each case
// changes one property of a cover that qualifies and expects the graphic behind to be painted
// again.
TEST_F(CanvasTest, OnlyAnOpaquePlainCoverOfTheWholeScreenHidesWhatIsPaintedBeforeIt) {
    const struct {
        const char* name;
        std::function<void(Image& cover)> change;
        bool hides;
    } CASES[] = {
        {"as it is", [](Image&) {}, true},
        {"a little clear", [](Image& cover) { cover.color.a = 0.99f; }, false},
        {"in a fading group", [](Image& cover) { cover.object()->add<CanvasGroup>()->alpha = 0.5f; }, false},
        {"a pixel short",
         [](Image& cover) {
             // Two units are one pixel at this scale, which leaves half a pixel uncovered at the
             // top and at the bottom.
             cover.rectTransform()->setSizeDelta({0, -2});
         },
         false},
        {"turned", [](Image& cover) { cover.object()->setLocalRotation(angleAxis(10, FORWARD)); }, false},
        {"with a picture",
         [](Image& cover) {
             // A sprite may have clear texels, so a cover with a picture does not count as plain.
             cover.sprite = std::make_shared<Texture>(Bitmap{2, 2});
         },
         false},
        {"only partly filled",
         [](Image& cover) {
             cover.type = Image::Type::Filled;
             cover.fillAmount = 0.5f;
         },
         false},
        {"cut by a mask", [](Image& cover) { cover.object()->parent()->add<Mask>(); }, false},
    };
    for (const auto& [name, change, hides] : CASES) {
        SCOPED_TRACE(name);
        // Loading afresh for each case keeps changes such as an added mask from carrying over. The
        // builder points scene and canvas at the new objects, which box then uses.
        Scenes::define("Canvas", [&](Scene& built) {
            scene = &built;
            canvas = built.create("Canvas")->add<Canvas>();
        });
        Scenes::load("Canvas");
        runtime.step();

        // Painting follows creation order here: this graphic comes before the cover and the one
        // called front after it.
        auto* behind = box({}, {100, 100})->object()->add<Tally>();
        RectTransform* holder = box({}, {});
        holder->setAnchors({0, 0}, {1, 1});
        RectTransform* frame = box({}, {}, holder->object());
        frame->setAnchors({0, 0}, {1, 1});
        Image* cover = frame->object()->add<Image>();
        cover->color = {0, 0, 0, 1};
        auto* front = box({}, {100, 100})->object()->add<Tally>();
        change(*cover);

        runtime.draw();
        EXPECT_EQ(behind->paints, hides ? 0 : 1);
        EXPECT_EQ(front->paints, 1);
    }
}

// A full cover and one that falls a pixel short may be painted in different ways, but the colour
// must be identical or the screen would flicker as a cover grows to full size. The blue of 0.7 *
// 255 = 178.5 sits on the edge of rounding, where two ways of converting would most easily differ.
TEST_F(CanvasTest, ACoverLooksAsAFillOfItsColourWould) {
    image({}, {100, 100})->color = {1, 0, 0, 1};
    RectTransform* frame = box({}, {});
    frame->setAnchors({0, 0}, {1, 1});
    frame->object()->add<Image>()->color = {0.2f, 0.45f, 0.7f, 1};
    const Pixel covered = runtime.screenshot().at(CENTRE.x, CENTRE.y);
    frame->setSizeDelta({0, -2});
    EXPECT_EQ(covered, runtime.screenshot().at(CENTRE.x, CENTRE.y));
    EXPECT_EQ(covered, (Pixel{51, 115, 178, 255}));
}

// The order that counts is the order of painting across canvases. With sort order 2 the cover
// hides the first canvas, and with 0 it is painted earlier and hides nothing.
TEST_F(CanvasTest, ACoverOnALaterCanvasHidesTheCanvasesBeforeIt) {
    auto* behind = box({}, {100, 100})->object()->add<Tally>();
    canvas->sortOrder = 1;
    auto* later = scene->create("Later")->add<Canvas>();
    later->sortOrder = 2;
    RectTransform* frame = scene->create("Cover", later->object())->add<RectTransform>();
    frame->setAnchors({0, 0}, {1, 1});
    frame->object()->add<Image>()->color = {0, 0, 0, 1};

    runtime.draw();
    EXPECT_EQ(behind->paints, 0);
    later->sortOrder = 0;
    runtime.draw();
    EXPECT_EQ(behind->paints, 1);
}

TEST_F(CanvasTest, ALabelShowsItsCurrentTextAndTagsEscapeTheTint) {
    auto* label = box({}, {600, 200})->object()->add<Label>();
    label->style = {.fontSize = 120, .bold = true};
    label->color = {1, 0, 0, 1};
    const auto shows = [&](Pixel pixel) {
        // Counts exact matches only, so blended glyph edges are left out. Large bold letters have
        // enough solid interior to pass 50.
        return std::ranges::count(runtime.screenshot().pixels, pixel) > 50;
    };

    label->text = "Cat";
    EXPECT_TRUE(shows({255, 0, 0, 255}));
    // Tinting would multiply green by red and give black, so pure green shows that the tag's
    // colour replaces the label's. It also shows that new text is picked up without a further
    // call.
    label->text = "<color=#00ff00>Cat</color>";
    EXPECT_TRUE(shows({0, 255, 0, 255}));
    EXPECT_FALSE(shows({255, 0, 0, 255}));
}

}  // namespace
}  // namespace tambrel
