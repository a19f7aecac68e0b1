/*
 * Splits marked-up text into runs of uniform style. `Parser` walks the text once and appends plain
 * characters to the last run; a style tag starts a new run that copies the style before it.
 * Colours and sizes nest through stacks of outer values, while the four switches are simply on or
 * off. Whatever `applyTag` refuses stays in the text as ordinary characters.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <utility>

namespace tambrel {
namespace {

constexpr float LARGEST_SCALE = 8;

constexpr std::pair<std::string_view, bool TextRun::*> SWITCHES[] = {{"b", &TextRun::bold},
                                                                     {"i", &TextRun::italic},
                                                                     {"u", &TextRun::underline},
                                                                     {"s", &TextRun::strikethrough}};

constexpr std::pair<std::string_view, std::string_view> COLOR_NAMES[] = {
    {"black", "#000000"},  {"blue", "#0000ff"}, {"green", "#00ff00"}, {"orange", "#ff8000"},
    {"purple", "#a020f0"}, {"red", "#ff0000"},  {"white", "#ffffff"}, {"yellow", "#ffeb04"}};

std::optional<Color> parseColor(std::string_view text) {
    for (const auto& [name, code] : COLOR_NAMES) {
        if (text == name) text = code;
    }
    // Six digits or eight. With six the loop below stops after three channels, and alpha stays
    // that of `WHITE`.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    Color color = WHITE;
    for (int channel = 0; 1u + 2 * channel < text.size(); ++channel) {
        const char* digits = text.data() + 1 + 2 * channel;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so a pair such as "1g"
        // refuses the whole colour.
        if (std::from_chars(digits, digits + 2, value, 16).ptr != digits + 2) return {};
        color[channel] = value / 255.0f;
    }
    return color;
}

// At font size 24, "36" gives 1.5 and "50%" gives 0.5. Zero, negative numbers, trailing characters
// and an empty text give none, and large results are capped at `LARGEST_SCALE`.
std::optional<float> parseScale(std::string_view text, float fontSize) {
    const bool percent = text.ends_with('%');
    if (percent) text.remove_suffix(1);
    float number = 0;
    if (std::from_chars(text.begin(), text.end(), number).ptr != text.end() || !(number > 0)) return {};
    return std::min(number / (percent ? 100 : fontSize), LARGEST_SCALE);
}

class Parser {
public:
    explicit Parser(float fontSize) : fontSize_(fontSize) {}

    std::vector<TextRun> parse(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (end != std::string_view::npos && applyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                // Only the "<" of a refused tag is taken here, so a real tag later in the text is
                // still found. A "<" with no ">" after it also ends up here.
                runs_.back().text += text.front();
                text.remove_prefix(1);
            }
        }
        // Each style tag starts a run even when no text follows, so adjacent tags leave empty
        // ones. An empty text yields no runs.
        std::erase_if(runs_, [](const TextRun& run) { return run.text.empty(); });
        return std::move(runs_);
    }

private:
    TextRun& startRun() {
        // Copied before the vector grows, since growth can move the run that `back()` refers to.
        TextRun next = runs_.back();
        next.text.clear();
        return runs_.emplace_back(std::move(next));
    }

    // Opens a nested value, or without one goes back to the value before.
    template <class T>
    void nest(T TextRun::*property, std::vector<T>& outer, std::optional<T> value) {
        // With red, then green inside it, the first closing tag pops red and the second pops the
        // colour that held before red. A closing tag with an empty stack leaves the style as it
        // was.
        TextRun& run = startRun();
        if (value) {
            outer.push_back(std::exchange(run.*property, *value));
        } else if (!outer.empty()) {
            run.*property = outer.back();
            outer.pop_back();
        }
    }

    bool applyTag(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        const std::string_view name = tag.substr(0, tag.find('='));
        // Without "=" the name is the whole tag; the `min` keeps the start within it and the value
        // is empty.
        std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }

        for (const auto& [letter, property] : SWITCHES) {
            if (tag != letter) continue;
            // No stack here: after two opening "b" tags, one closing tag ends bold.
            startRun().*property = !closing;
            return true;
        }
        if (tag == "br") {
            runs_.back().text += '\n';
            return true;
        }
        // An opening tag needs a readable value and a closing one must have none. Otherwise the
        // tag is refused and stays visible.
        if (const auto color = parseColor(value); name == "color" && closing != color.has_value()) {
            // The property is itself optional, so the colour is wrapped once more: an empty outer
            // optional means close.
            nest(&TextRun::color, outerColors_, color ? std::make_optional(color) : std::nullopt);
            return true;
        }
        if (const auto scale = parseScale(value, fontSize_); name == "size" && closing != scale.has_value()) {
            nest(&TextRun::scale, outerScales_, scale);
            return true;
        }
        return false;
    }

    float fontSize_;
    std::vector<TextRun> runs_{1};
    std::vector<std::optional<Color>> outerColors_;
    std::vector<float> outerScales_;
};

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, float fontSize) {
    return Parser(fontSize).parse(text);
}

}  // namespace tambrel
