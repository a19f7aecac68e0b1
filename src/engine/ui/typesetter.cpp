/*
 * Turns a string into bitmaps, with Pango laying out the lines and cairo painting them. A Setting
 * serves one call: its constructor builds the layout, then finish() chooses the font size,
 * measures, and paints up to three pictures over one shared rectangle. Measuring and painting both
 * read what applyStyle() last put on the layout, so the order of steps in finish() matters. The
 * layout works in pixels with y downwards; inBox() and toBitmap() turn that over for the caller.
 */
#include "engine/ui/typesetter.h"

#include <pango/pangocairo.h>

#include "engine/core/owned.h"
#include "engine/ui/rich_text.h"

namespace tambrel::Typesetter {
namespace {

// The fallback fonts differ widely in their own line heights, so one is imposed on all.
constexpr float LINE_HEIGHT = 1.28f;
constexpr int LARGEST_SIDE = 4096;

std::string languageTag = "en";

std::string fontFamilies() {
    constexpr std::pair<std::string_view, std::string_view> REGIONS[] = {
        {"ja", "JP"}, {"ko", "KR"}, {"zh-tw", "TC"}, {"zh-hant", "TC"}, {"zh-hk", "HK"}};
    // A tag without an entry, such as "en" or "zh-cn", keeps SC. The prefixes are in lower case
    // with hyphens, the form that setLanguage() produces from, say, "zh_TW".
    std::string region = "SC";
    for (const auto& [tag, name] : REGIONS) {
        if (languageTag.starts_with(tag)) region = name;
    }
    // Quicksand has only Latin letters; Comfortaa is its nearest match for Cyrillic and Greek.
    return "Quicksand,Comfortaa,Noto Sans,Noto Sans Arabic,Noto Sans CJK " + region;
}

// Made on first use and then kept. Hinting and position rounding are off so that widths grow
// evenly with the font size; grey antialiasing gives one coverage value per pixel, which
// toBitmap() keeps as alpha.
PangoContext* context() {
    static PangoContext* const shared = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_round_glyph_positions(made, false);
        return made;
    }();
    return shared;
}

int toPango(float pixels) {
    return static_cast<int>(pixels * PANGO_SCALE);
}

Vec2 fromPango(int x, int y) {
    return Vec2{x, y} / static_cast<float>(PANGO_SCALE);
}

// Reverses the rows, as cairo's first row is the top one. Cairo stores colour multiplied by alpha,
// so this divides it out: 64 at alpha 128 becomes 64 * 255 / 128 = 127. Skipping alpha 0 avoids a
// division by zero and leaves those pixels transparent white.
Bitmap toBitmap(cairo_surface_t* surface, bool white) {
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                  Pixel{255, 255, 255, 0});
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                 (bitmap.height - 1 - y) *
                                                                     cairo_image_surface_get_stride(surface));
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            const auto channel = [&](int shift) {
                return white ? 255 : (row[x] >> shift & 255) * 255 / alpha;
            };
            if (alpha > 0) bitmap.at(x, y) = Pixel(channel(16), channel(8), channel(0), alpha);
        }
    }
    return bitmap;
}

// One text being set. Inside, lengths are pixels and y runs downwards from the top of the text.
class Setting {
public:
    Setting(std::string_view text, const TextStyle& style, Vec2 box, float scale)
        : style_(style), box_(box * scale), scale_(scale) {
        const Owned<char, g_free> valid(g_utf8_make_valid(text.empty() ? "" : text.data(), text.size()));
        runs_ =
            style.richText ? parseRichText(valid.get(), style.fontSize) : std::vector{TextRun{valid.get()}};
        // applyStyle() counts its byte offsets along this joined text, so it must hold exactly the
        // runs, in order.
        for (const TextRun& run : runs_) plain_ += run.text;

        pango_context_set_language(context(), pango_language_from_string(languageTag.c_str()));
        layout_.reset(pango_layout_new(context()));
        pango_layout_set_text(layout(), plain_.c_str(), -1);
        pango_layout_set_width(layout(), style.wrap ? toPango(box_.x) : -1);
        constexpr PangoAlignment ALIGNMENTS[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
        pango_layout_set_alignment(layout(), ALIGNMENTS[static_cast<int>(style.align)]);
    }

    SetText finish() {
        SetText result;
        result.fits = shrinkToFit();
        // Pango's default mode breaks only between words, so a word wider than the box counts as
        // not fitting. Breaking inside words is allowed only after the search, which could
        // otherwise settle on a size that splits one.
        if (!result.fits) pango_layout_set_wrap(layout(), PANGO_WRAP_WORD_CHAR);
        result.fontSize = fontSize_;
        result.lineCount = pango_layout_get_line_count(layout());
        result.missingGlyphs = pango_layout_get_unknown_glyphs_count(layout());
        result.caret = inBox(caret());

        const Rect ink = inkWithMargin();
        // Text without ink, such as an empty string, still reports its font size, line count and
        // caret, but gets no pictures.
        if (ink.size.x <= 0 || ink.size.y <= 0) return result;
        result.place = inBox(ink);
        result.letters = paint(ink, true, [&](cairo_t* cairo) { showLetters(cairo, 1); });
        if (style_.outlineWidth > 0 || style_.shadowOffset != Vec2{}) {
            result.backing = paint(ink, true, [&](cairo_t* cairo) { showBacking(cairo); });
        }
        if (std::ranges::any_of(runs_, [](const TextRun& run) { return run.color.has_value(); })) {
            // Up to here the coloured runs had almost no alpha, so `letters` has gaps in their
            // place. Now they are brought out and the others painted with alpha 0. This comes last
            // because it changes the layout.
            applyStyle(fontSize_, true);
            result.coloredLetters = paint(ink, false, [&](cairo_t* cairo) { showLetters(cairo, 0); });
        }
        return result;
    }

private:
    PangoLayout* layout() const { return layout_.get(); }

    void applyStyle(float fontSize, bool showColoredRuns = false) {
        fontSize_ = fontSize;
        const float pixels = std::max(fontSize * scale_, 1.0f);
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), fontFamilies().c_str());
        pango_font_description_set_weight(font.get(), style_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
        pango_font_description_set_absolute_size(font.get(), toPango(pixels));
        pango_layout_set_font_description(layout(), font.get());

        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        unsigned start = 0;
        for (const TextRun& run : runs_) {
            const auto add = [&](PangoAttribute* attribute) {
                // Offsets are bytes with the end excluded: runs "ab" and "cde" cover 0 to 2 and 2
                // to 5. The list takes over the attribute, so nothing here frees it.
                attribute->start_index = start;
                attribute->end_index = start + run.text.size();
                pango_attr_list_insert(attributes.get(), attribute);
            };
            add(pango_attr_line_height_new_absolute(toPango(pixels * run.scale * LINE_HEIGHT)));
            if (run.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
            if (run.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
            if (run.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            if (run.strikethrough) add(pango_attr_strikethrough_new(true));
            if (run.scale != 1) add(pango_attr_size_new_absolute(toPango(pixels * run.scale)));
            // A hidden run gets an alpha of 1 in 65535, which vanishes in 8 bits while the run
            // keeps its room in the line.
            if (run.color) {
                const glm::u16vec4 color = *run.color * 65535.0f;
                add(pango_attr_foreground_new(color.r, color.g, color.b));
                // To Pango an alpha of 0 means "not given".
                add(pango_attr_foreground_alpha_new(showColoredRuns ? std::max<int>(color.a, 1) : 1));
            }
            start += run.text.size();
        }
        pango_layout_set_attributes(layout(), attributes.get());
    }

    Rect extent() const {
        PangoRectangle logical;
        pango_layout_get_extents(layout(), nullptr, &logical);
        return {fromPango(logical.x, logical.y), fromPango(logical.width, logical.height)};
    }

    // Leaves the layout at the size it tried, whatever the answer. The half pixel forgives
    // rounding: a box 100 wide accepts 100.5.
    bool fitsAt(float fontSize) {
        applyStyle(fontSize);
        return glm::all(glm::lessThanEqual(extent().size, box_ + 0.5f));
    }

    // Only whole sizes are tried, so that labels share their fonts.
    bool shrinkToFit() {
        if (fitsAt(style_.fontSize)) return true;
        if (style_.minFontSize <= 0 || style_.minFontSize >= style_.fontSize) return false;
        float largestFitting = style_.minFontSize;
        // Halves the gap between the best size so far and one known to be too large. From 32 with
        // a minimum of 10, where 24 is the largest fit, it tries 21, 26, 23, 24 and 25. A gap of
        // at least 2 leaves a whole number strictly between, so the loop ends.
        for (float tooLarge = style_.fontSize; tooLarge - largestFitting >= 2;) {
            const float middle = std::floor((largestFitting + tooLarge) / 2);
            (fitsAt(middle) ? largestFitting : tooLarge) = middle;
        }
        // The last size tried may have been too large, so the chosen one is applied again. False
        // means that even the minimum overflows.
        return fitsAt(largestFitting);
    }

    Rect caret() const {
        PangoRectangle cursor;
        pango_layout_get_cursor_pos(layout(), static_cast<int>(plain_.size()), &cursor, nullptr);
        Rect caret{fromPango(cursor.x, cursor.y), fromPango(0, cursor.height)};
        caret.size.x = std::max(2 * scale_, 1.0f);
        return caret;
    }

    Rect inkWithMargin() const {
        PangoRectangle ink;
        pango_layout_get_pixel_extents(layout(), &ink, nullptr);
        if (ink.width <= 0 || ink.height <= 0) return {};
        // Room for outline and shadow on every side: an outline of 1.5 and a shadow of (2, -3) at
        // scale 2 give margins of 9 and 11 pixels.
        const Vec2 margin = glm::ceil((style_.outlineWidth + glm::abs(style_.shadowOffset)) * scale_) + 2.0f;
        return {Vec2{ink.x, ink.y} - margin,
                glm::min(Vec2{ink.width, ink.height} + 2.0f * margin, static_cast<float>(LARGEST_SIDE))};
    }

    // From the text's own space to that of its box.
    Rect inBox(const Rect& rect) const {
        // The alignments count 0, 1, 2, so they take none, half or all of the spare room. With
        // wrapping, Pango has already aligned the lines across the box. For y, 40 of text in the
        // middle of a box 100 high has top = 30, and ink from 5 to 25 starts at 100 - 30 - 25 =
        // 45.
        const Vec2 spare = box_ - extent().size;
        const float left = style_.wrap ? 0 : spare.x * 0.5f * static_cast<float>(style_.align);
        const float top = spare.y * 0.5f * static_cast<float>(style_.verticalAlign);
        return {{left + rect.min.x, box_.y - top - rect.max().y}, rect.size};
    }

    void showLetters(cairo_t* cairo, double uncoloredAlpha) const {
        cairo_set_source_rgba(cairo, 1, 1, 1, uncoloredAlpha);
        pango_cairo_show_layout(cairo, layout());
    }

    void showBacking(cairo_t* cairo) const {
        // Half of a stroke falls inside the letter, hence twice the width. Both copies form one
        // path in one opaque colour, so their overlap does not show; toBitmap() then keeps only
        // the alpha.
        cairo_set_line_width(cairo, 2 * style_.outlineWidth * scale_);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        for (const Vec2 offset : {Vec2{}, style_.shadowOffset * scale_}) {
            cairo_move_to(cairo, offset.x, -offset.y);
            pango_cairo_layout_path(cairo, layout());
        }
        cairo_fill_preserve(cairo);
        cairo_stroke(cairo);
    }

    template <class Show>
    static Bitmap paint(const Rect& area, bool white, Show show) {
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, static_cast<int>(area.size.x), static_cast<int>(area.size.y)));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        cairo_translate(cairo.get(), -area.min.x, -area.min.y);
        show(cairo.get());
        return toBitmap(surface.get(), white);
    }

    // Refers to the caller's style, so a Setting must not outlive it; set() is done with it within
    // one expression.
    const TextStyle& style_;
    Vec2 box_;
    float scale_;
    float fontSize_ = 0;
    std::vector<TextRun> runs_;
    std::string plain_;
    Owned<PangoLayout, g_object_unref> layout_;
};

}  // namespace

void setLanguage(std::string tag) {
    for (char& letter : tag) letter = letter == '_' ? '-' : g_ascii_tolower(letter);
    languageTag = std::move(tag);
}

const std::string& language() {
    return languageTag;
}

SetText set(std::string_view text, const TextStyle& style, Vec2 box, float scale) {
    return Setting(text, style, box, scale).finish();
}

}  // namespace tambrel::Typesetter
