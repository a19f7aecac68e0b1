/*
 * Lays pictures out on labelled contact sheets, marks probes and the finger on screenshots, and
 * writes PNG files. `contactSheet` shrinks each picture into a cell and sets its label above,
 * drawing through `put`, which drops whatever falls outside the bitmap. `ShotFolder::keep` writes
 * each new picture at once and also holds on to it, so that `writeSheet` can build the sheet from
 * memory.
 */
#include "dev/pictures.h"

#include <algorithm>
#include <cctype>

#include "engine/core/files.h"
#include "engine/ui/typesetter.h"

namespace tambrel::dev {
namespace {

constexpr int WIDEST_SHEET = 2000;
constexpr int LABEL_HEIGHT = 26;
constexpr int GAP = 4;
constexpr Pixel PAPER{30, 30, 34, 255};

void put(Bitmap& bitmap, Vec2i at, Pixel pixel) {
    if (at.x >= 0 && at.y >= 0 && at.x < bitmap.width && at.y < bitmap.height) bitmap.at(at.x, at.y) = pixel;
}

// Each pixel is the mean of nine spread over its part of the picture.
void pasteShrunk(Bitmap& sheet, const Bitmap& picture, Vec2i corner, Vec2i size) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            glm::ivec4 sum{};
            for (int i = 0; i < 9; ++i) {
                // The samples lie at one, three and five sixths of the part. With 600 columns
                // shrunk to 100, pixel 2 reads columns 13, 15 and 17.
                sum += picture.at((6 * x + 2 * (i % 3) + 1) * picture.width / (6 * size.x),
                                  (6 * y + 2 * (i / 3) + 1) * picture.height / (6 * size.y));
            }
            put(sheet, corner + Vec2i{x, y}, Pixel{sum / 9});
        }
    }
}

void write(Bitmap& sheet, const std::string& label, Vec2i corner, int width) {
    const TextStyle style{.fontSize = 18, .minFontSize = 9, .wrap = false, .richText = false};
    const SetText text = Typesetter::set(label, style, Vec2(width, LABEL_HEIGHT), 1);
    for (int y = 0; y < text.letters.height; ++y) {
        for (int x = 0; x < text.letters.width; ++x) {
            // The letter's alpha becomes a grey, and the larger value wins in each channel: alpha
            // 0 leaves the paper, 100 gives (100, 100, 100, 255).
            const Pixel ink = glm::max(PAPER, Pixel{text.letters.at(x, y).a});
            put(sheet, corner + Vec2i{text.place.min} + Vec2i{x, y}, ink);
        }
    }
}

void drawRing(Bitmap& bitmap, Vec2 centre, int inner, int outer, Pixel color) {
    for (int y = -outer; y <= outer; ++y) {
        for (int x = -outer; x <= outer; ++x) {
            // Squares spare the root, and an inner radius of 0 fills the disc.
            const int square = x * x + y * y;
            if (square >= inner * inner && square <= outer * outer)
                put(bitmap, Vec2i{centre} + Vec2i{x, y}, color);
        }
    }
}

Pixel colorOf(Finding finding) {
    switch (finding) {
        case Finding::UnderInterface: return {255, 230, 0, 255};
        case Finding::Stolen: return {255, 0, 0, 255};
        case Finding::Hidden: return {0, 70, 255, 255};
        default: return {0, 220, 0, 255};
    }
}

}  // namespace

Bitmap contactSheet(std::span<const LabelledPicture> pictures) {
    if (pictures.empty()) return {};
    const int count = static_cast<int>(pictures.size());
    const Bitmap& first = pictures.front().picture;
    // Ten pictures give the root of 18, rounded up to 5 columns, and so 2 rows.
    const int columns =
        count <= 4 ? count : std::clamp(static_cast<int>(std::ceil(std::sqrt(1.8 * count))), 4, 9);
    const int rows = (count + columns - 1) / columns;
    // Five columns leave 2000 / 5 - 4 = 396 pixels for each picture, and none is made wider than
    // the first. The first also sets the proportions for all.
    const int width = std::min(first.width, WIDEST_SHEET / columns - GAP);
    const Vec2i size{width, first.height * width / first.width};
    const Vec2i cell = size + Vec2i{GAP, LABEL_HEIGHT};

    Bitmap sheet(columns * cell.x, rows * cell.y, PAPER);
    for (int i = 0; i < count; ++i) {
        // Rows count from the bottom, so the first pictures go into the highest one.
        const Vec2i corner = cell * Vec2i{i % columns, rows - 1 - i / columns};
        pasteShrunk(sheet, pictures[i].picture, corner, size);
        write(sheet, pictures[i].label, corner + Vec2i{0, size.y}, width);
    }
    return sheet;
}

void markAim(Bitmap& screenshot, std::span<const Probe> probes, std::optional<Vec2> finger) {
    for (const Probe& probe : probes) {
        if (probe.finding != Finding::Nothing)
            drawRing(screenshot, probe.point, 0, 2, colorOf(probe.finding));
    }
    if (finger) drawRing(screenshot, *finger, 20, 24, {255, 0, 255, 255});
}

void writePng(const std::filesystem::path& path, Bitmap bitmap) {
    // The bitmap is a copy, so the caller's keeps its alpha.
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    Files::replace(std::filesystem::absolute(path), encodePng(bitmap), Files::Sync::No);
}

namespace {

std::string numberedName(std::size_t number, std::string label) {
    // `std::isalnum` is undefined for a negative `char`, such as a byte of a UTF-8 letter can be,
    // hence the unsigned parameter.
    std::ranges::replace_if(
        label, [](unsigned char letter) { return !std::isalnum(letter) && letter != '_'; }, '-');
    return (number < 10 ? "0" : "") + std::to_string(number) + "-" + label + ".png";
}

}  // namespace

bool ShotFolder::keep(LabelledPicture shot) {
    if (!pictures_.empty() && pictures_.back().picture.width == shot.picture.width &&
        pictures_.back().picture.pixels == shot.picture.pixels)
        return false;
    // Numbers follow the pictures kept, so one left out makes no gap. The file is written before
    // `shot` is moved away.
    writePng(folder_ / numberedName(pictures_.size() + 1, shot.label), shot.picture);
    pictures_.push_back(std::move(shot));
    return true;
}

std::filesystem::path ShotFolder::writeSheet() const {
    const std::filesystem::path sheet = folder_ / "sheet.png";
    writePng(sheet, contactSheet(pictures_));
    return sheet;
}

}  // namespace tambrel::dev
