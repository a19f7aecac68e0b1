/*
 * Checks how marked-up text is split into styled runs, and how the typesetter wraps, shrinks,
 * aligns and draws text. The layout tests compare the place of the finished text with its box, and
 * the script tests look at missing glyphs and at the pixels themselves. The language is a global
 * setting, so a test that changes it must set it back.
 */
#include "engine/ui/typesetter.h"

#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"

namespace tambrel {
namespace {

TEST(RichText, NestsTagsAndKeepsWhatIsNoTag) {
    const auto runs =
        parseRichText("1<2 <b><color=red>a<color=#0000ff80><size=50%>b</size></color>c</b><x><br>", 20);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "1<2 ");
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(runs[2].color, Color(0, 0, 1, 128 / 255.0f));
    EXPECT_EQ(runs[2].scale, 0.5f);
    EXPECT_TRUE(runs[3].bold && runs[3].scale == 1 && runs[3].color == Color(1, 0, 0, 1));
    EXPECT_EQ(runs[4].text, "<x>\n");
    EXPECT_FALSE(runs[4].bold);
}

TEST(Typesetter, WrapsThenShrinksToFitItsBox) {
    const std::string text = "Do you want to leave 4 cats and skip to the next level?";
    const Vec2 box{300, 100};
    const SetText overflowing = Typesetter::set(text, {.fontSize = 40}, box, 2);
    EXPECT_FALSE(overflowing.fits);
    EXPECT_GT(overflowing.lineCount, 2);

    const SetText fitted = Typesetter::set(text, {.fontSize = 40, .minFontSize = 10}, box, 2);
    EXPECT_TRUE(fitted.fits);
    // One size larger must fail, which shows that the shrinking stopped no sooner than it had to.
    EXPECT_FALSE(Typesetter::set(text, {.fontSize = fitted.fontSize + 1}, box, 2).fits);
    // At scale 2 the box is 600 by 200 pixels, and four more are allowed on each side. The second
    // pair of parentheses keeps the macro from splitting its argument at the comma in the braces.
    EXPECT_TRUE((Rect{Vec2{-4}, box * 2.0f + 8.0f}.contains(fitted.place.min)));
    EXPECT_TRUE((Rect{Vec2{-4}, box * 2.0f + 8.0f}.contains(fitted.place.max())));
}

TEST(Typesetter, AlignsWithAndWithoutWrapping) {
    for (const bool wrap : {true, false}) {
        const auto centre = [&](Align align, VerticalAlign vertical) {
            const TextStyle style{.wrap = wrap, .align = align, .verticalAlign = vertical};
            // Dividing by 100 and dropping the fraction tells which third of the box holds the
            // centre. Top gives 2, as y grows upwards.
            return Vec2i{Typesetter::set("H", style, {300, 300}, 1).place.center() / 100.0f};
        };
        EXPECT_EQ(centre(Align::Left, VerticalAlign::Top), Vec2i(0, 2));
        EXPECT_EQ(centre(Align::Center, VerticalAlign::Middle), Vec2i(1, 1));
        EXPECT_EQ(centre(Align::Right, VerticalAlign::Bottom), Vec2i(2, 0));
    }
}

TEST(Typesetter, HasEveryScriptAndRegionalHanForms) {
    EXPECT_EQ(Typesetter::set("Çağ żółć Кошка قطة ねこ 猫 고양이", {}, {900, 100}, 1).missingGlyphs, 0);
    EXPECT_GT(Typesetter::set("\U0010FFF0", {}, {900, 100}, 1).missingGlyphs, 0);
    EXPECT_FALSE(Typesetter::set("bad \xff bytes", {}, {900, 100}, 1).letters.pixels.empty());

    // Each call sets its own language first, so it does not matter which of the two is evaluated
    // first.
    const auto shapeIn = [](std::string language) {
        Typesetter::setLanguage(std::move(language));
        return Typesetter::set("直", {}, {100, 100}, 1).letters.pixels;
    };
    EXPECT_NE(shapeIn("ja"), shapeIn("zh-CN"));
    Typesetter::setLanguage("en");
}

}  // namespace
}  // namespace tambrel
