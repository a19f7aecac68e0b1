/*
 * Checks what a start makes of the files it finds: none, whole ones, longer ones and damaged ones.
 * Tests put bytes in the data folder directly or by flushing, call restart() to drop the saves
 * from memory and load them again, and then look at the loaded state, the files and the log.
 * restart() writes nothing of the old state, so what was not flushed is lost.
 */
#include "hex.h"
#include "save_fixture.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SaveFiles = SaveFixture;

const std::string CORRUPT = ">>> PlayerSave <<< Corrupted save data!";

void putMainSave(const Bytes& bytes) {
    Files::replace(PlayerSave::SAVE_PATH(), bytes, Files::Sync::No);
}

TEST_F(SaveFiles, TheFirstStartWritesDefaultsQuietly) {
    // Before init there is no save in memory, so a flush has nothing to write and must not make a
    // file.
    PlayerSave::flush();
    PlayerSaveTemp::flush();
    EXPECT_FALSE(fileBytes("Tambrel-v7.sav"));
    EXPECT_FALSE(fileBytes("TambrelTemp-v25.sav"));

    restart();
    EXPECT_EQ(fileBytes("Tambrel-v7.sav"), SerializedPlayerSave::write(PlayerSave{}));
    EXPECT_EQ(fileBytes("TambrelTemp-v25.sav"), hex("01 00000000 01 00000000"));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(SaveFiles, OnlyWhatWasFlushedComesBackAndASecondInitReadsNothing) {
    restart();
    PlayerSave::current->progress.levels.push_back({.id = 4, .cats = {1, 2}});
    PlayerSaveTemp::current->extended.push_back({.id = 4, .cameraAngle = 90});
    PlayerSave::flush();
    PlayerSaveTemp::flush();
    PlayerSave::current->settings.musicLevel = 10;
    // The file still says 100, so finding 10 after this call shows that init leaves a loaded save
    // alone.
    PlayerSave::init();
    EXPECT_EQ(PlayerSave::current->settings.musicLevel, 10);

    restart();
    EXPECT_EQ(PlayerSave::current->settings.musicLevel, 100);
    EXPECT_THAT(findLevel(PlayerSave::current->progress.levels, 4)->cats, ElementsAre(1, 2));
    EXPECT_EQ(findLevel(PlayerSaveTemp::current->extended, 4)->cameraAngle, 90);
    EXPECT_EQ(findLevel(PlayerSaveTemp::current->extended, 5), nullptr);
}

TEST_F(SaveFiles, BytesAfterTheRecordAreIgnored) {
    Bytes withTail = SerializedPlayerSave::write(PlayerSave{.settings{.musicLevel = 20}});
    withTail.resize(withTail.size() + 50, 0xFF);
    putMainSave(withTail);
    restart();
    EXPECT_EQ(PlayerSave::current->settings.musicLevel, 20);
    EXPECT_THAT(log.lines, IsEmpty());
}

// The game never writes a save that is absent as a whole, so a first byte other than 1 is damage too. Each
// start that finds damage keeps a copy of its own.
TEST_F(SaveFiles, ACorruptSaveIsMovedAsideBesideEarlierCopiesAndReplaced) {
    const Bytes whole = SerializedPlayerSave::write(PlayerSave{});
    // The header of a player save is followed by a settings and a progress record. These two
    // variants have a single 0 in place of one of them, and neither may be absent.
    Bytes withoutProgress = hex("01 00000000");
    std::ranges::copy(SerializedGameSettings::write(GameSettings{}), std::back_inserter(withoutProgress));
    withoutProgress.push_back(0);
    Bytes withoutSettings = hex("01 00000000 00");
    std::ranges::copy(SerializedGameProgress::write(GameProgress{}), std::back_inserter(withoutSettings));
    Bytes noise(1 << 20);
    // The state is unsigned, so its overflow wraps, and the fixed start value gives the same noise
    // on each run. The shift keeps the top eight bits of 32.
    std::ranges::generate(noise,
                          [state = 7u]() mutable { return (state = state * 1103515245 + 12345) >> 24; });
    noise[0] = 0x5A;
    Bytes wrongFirstByte = whole;
    wrongFirstByte[0] = 2;

    const std::string path = PlayerSave::SAVE_PATH().string();
    const std::vector<Bytes> damages{Bytes(),
                                     Bytes(whole.begin(), whole.end() - 5),
                                     withoutProgress,
                                     withoutSettings,
                                     Bytes{0},
                                     wrongFirstByte,
                                     noise};
    // The first copy has no number: run 0 gives .corrupt, run 1 gives .corrupt.1 and the last of
    // the seven runs .corrupt.6.
    const auto copyName = [](std::size_t run) {
        return "Tambrel-v7.sav.corrupt" + (run == 0 ? "" : "." + std::to_string(run));
    };
    for (std::size_t run = 0; run < damages.size(); ++run) {
        SCOPED_TRACE(run);
        log.problems.clear();
        putMainSave(damages[run]);
        restart();
        EXPECT_THAT(log.problems,
                    ElementsAre(CORRUPT, ">>> PlayerSave <<< " + path + " is kept as " +
                                             (Folders::current().data / copyName(run)).string()));
        EXPECT_EQ(fileBytes("Tambrel-v7.sav"), whole);
    }
    // Looked at only after the last start, so a later copy that overwrote an earlier one would be
    // found.
    for (std::size_t run = 0; run < damages.size(); ++run)
        EXPECT_EQ(fileBytes(copyName(run)), damages[run]) << copyName(run);
}

TEST_F(SaveFiles, ACorruptTemporarySaveLeavesTheMainSaveAlone) {
    // The list claims 7FFFFFFF = 2147483647 entries, and the file ends right after the count.
    const Bytes damaged = hex("01 00000000 01 FFFFFF7F");
    putMainSave(SerializedPlayerSave::write(PlayerSave{.settings{.kidsMode = true}}));
    Files::replace(PlayerSaveTemp::SAVE_PATH(), damaged);
    restart();

    const std::string path = PlayerSaveTemp::SAVE_PATH().string();
    EXPECT_THAT(log.problems,
                ElementsAre(">>> PlayerSaveTemp <<< Corrupted save data!",
                            ">>> PlayerSaveTemp <<< " + path + " is kept as " + path + ".corrupt"));
    EXPECT_EQ(fileBytes("TambrelTemp-v25.sav.corrupt"), damaged);
    EXPECT_THAT(PlayerSaveTemp::current->extended, IsEmpty());
    EXPECT_TRUE(PlayerSave::current->settings.kidsMode);
}

TEST_F(SaveFiles, TheFeedbackSaveIsTheFileWithoutBannersAndChangesNothing) {
    EXPECT_EQ(PlayerSave::getFeedbackSave().settings.musicLevel, 100);
    EXPECT_FALSE(fileBytes("Tambrel-v7.sav"));

    restart();
    GameSettings& settings = PlayerSave::current->settings;
    settings = {.promo = PromoAssets{}, .newContentBanner = NewContentBanner{}, .musicLevel = 50};
    PlayerSave::flush();
    // Changed in memory but not flushed: the feedback save must say 50, as the file does.
    settings.musicLevel = 60;
    const GameSettings sent = PlayerSave::getFeedbackSave().settings;
    EXPECT_EQ(sent.musicLevel, 50);
    EXPECT_FALSE(sent.promo || sent.newContentBanner);
    EXPECT_TRUE(settings.promo && settings.newContentBanner);

    // A single 1 says that a record is present, and the file then ends before its version. A start
    // would move such a file aside; asking for the feedback save reports it and leaves it in
    // place.
    putMainSave({1});
    EXPECT_EQ(PlayerSave::getFeedbackSave().settings.musicLevel, 100);
    EXPECT_THAT(log.problems, ElementsAre(CORRUPT, ">>> PlayerSave <<< " + PlayerSave::SAVE_PATH().string() +
                                                       " stays as it is"));
    EXPECT_EQ(fileBytes("Tambrel-v7.sav"), Bytes{1});
}

}  // namespace
}  // namespace tambrel
