#include <gtest/gtest.h>

#include "dev/pictures.h"
#include "engine/core/folders.h"

namespace tambrel::dev {
namespace {

namespace fs = std::filesystem;

LabelledPicture filled(std::string label, int width, int height, Pixel colour) {
    return {std::move(label), Bitmap(width, height, colour)};
}

std::vector<std::string> pngsIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST(ShotFolder, LeavesOutOnlyAPictureTheSameAsTheOneBeforeIt) {
    ScratchFolders files;
    const fs::path folder = files.root() / "shots";
    fs::create_directories(folder);
    constexpr Pixel GREY{90, 90, 90, 255}, BLUE{20, 40, 200, 255};
    ShotFolder shots(folder);

    EXPECT_TRUE(shots.keep(filled("yaw 0", 8, 6, GREY)));
    EXPECT_FALSE(shots.keep(filled("camGate reached", 8, 6, GREY)));
    EXPECT_TRUE(shots.keep(filled("camGate solved", 8, 6, BLUE)));
    // The same as a picture kept earlier, but not the last: the scene came back to it.
    EXPECT_TRUE(shots.keep(filled("camGate left", 8, 6, GREY)));
    // The same pixels laid out in another shape are another picture.
    EXPECT_TRUE(shots.keep(filled("tall", 6, 8, GREY)));
    const fs::path sheet = shots.writeSheet();

    EXPECT_EQ(shots.pictures().size(), 4u);
    EXPECT_EQ(sheet, folder / "sheet.png");
    EXPECT_EQ(pngsIn(folder), (std::vector<std::string>{"01-yaw-0.png", "02-camGate-solved.png",
                                                        "03-camGate-left.png", "04-tall.png", "sheet.png"}));
}

}  // namespace
}  // namespace tambrel::dev
