/*
 * Pins down the stored bytes of the game's records, so that a field moved, resized or dropped
 * fails a test. Whole records are compared with hand-written bytes and read back; zero-filled
 * buffers measure how far the reading of each older version goes; and fields of a level snapshot
 * are set one at a time to see which byte changes.
 */
#include "hex.h"
#include "state/player_save.h"
#include "state/player_save_temp.h"
#include "state/serialized.h"

namespace tambrel {
namespace {

template <class R>
void expectBytes(const R& record, const std::string& digits) {
    EXPECT_EQ(Serialized<R>::write(record), hex(digits));
    // The record read back is compared by writing it again, so it needs no equality operator. A
    // field lost on reading shows up as a different byte, unless it held its default.
    EXPECT_EQ(Serialized<R>::write(Serialized<R>::read(hex(digits))), hex(digits));
}

/// How many bytes a record of each version takes when all its lists and records are absent.
template <class R>
std::vector<std::size_t> sizesByVersion(int currentVersion) {
    std::vector<std::size_t> sizes;
    for (int version = 0; version <= currentVersion; ++version) {
        // Only the low byte of the four-byte version is given; resize fills the rest, and the
        // whole body, with zeros, which read as absent lists and records. What the reader consumes
        // is the size, with the five bytes of presence and version included.
        Bytes bytes{1, static_cast<std::uint8_t>(version)};
        bytes.resize(1000);
        ByteReader reader(bytes);
        Serialized<R>::read(reader);
        sizes.push_back(bytes.size() - reader.remaining());
    }
    return sizes;
}

TEST(Records, NewSaves) {
    // Not all defaults are zero: 64000000 twice is the level 100 for music and sounds, and
    // FFFFFFFF is -1 for the last played level.
    expectBytes(PlayerSave{},
                "01 00000000"
                "01 0F000000 | 01 01 01000000 00000000 | 00 00000000 00 00 00 00000000 00 00000000 00 01"
                "00000000 00 00 64000000 64000000"
                "01 06000000 | 00 01 00000000 | 00 FFFFFFFF 00 01 00000000 00000000 00");
    expectBytes(PlayerSaveTemp{}, "01 00000000 01 00000000");
}

TEST(Records, Settings) {
    expectBytes(
        GameSettings{
            .musicEnabled = false,
            .qualityLevel = GraphicsQualityLevel::High,
            .gameMode = GameMode::AR,
            .askedForRating = true,
            .playGames = PlayGames::SignedOut,
            .promo = PromoAssets{"c", {PromoBanner{PromoBannerId::AfterLevel, 4, "d", {0xCC}, "l"}}},
            .displayed1DayNotification = true,
            .newContentBanner = NewContentBanner{3, {0xAA, 0xBB}},
            .language = 7,
            .customLanguage = true,
            .hapticFeedback = false,
            .bannerShownForVersion = 9,
            .kidsMode = true,
            .musicLevel = 30,
            .soundsLevel = 40,
        },
        "01 0F000000 | 00 01 02000000 01000000 | 01 | 02000000"
        "01 00000000 0163 01 01000000 | 01 00000000 03000000 04000000 0164 01 01000000 CC 016C"
        "01 | 00 | 00000000 | 01 00000000 03000000 01 02000000 AABB"
        "07000000 | 01 | 00 | 09000000 | 01 | 00 | 1E000000 | 28000000");
}

TEST(Records, Progress) {
    // The numbers count up from 2 to 12 in the order in which they are stored, so two of them that
    // changed places would be seen at once.
    expectBytes(
        GameProgress{
            .finishedTutorial = true,
            .levels = {{.id = 2,
                        .cats = {3},
                        .secrets = {4},
                        .playTime = 5,
                        .version = 6,
                        .playCount = 7,
                        .playId = 8}},
            .lastPlayedLevel = 9,
            .secredLevelUnlocked = true,
            .kidsModeLevels =
                {{.id = 10, .kidsModeCats = {11}, .zoomStates = {true, false}, .playId = 12, .valid = true}},
            .useProgressSystem = ProgressSystemCheck::UnlockAll,
        },
        "01 06000000 | 01 | 01 01000000"
        "01 03000000 02000000 01 01000000 03000000 01 01000000 04000000 05000000 06000000 07000000 08000000"
        "00 | 09000000 | 01 | 01 01000000"
        "01 03000000 0A000000 01 01000000 0B000000 01 02000000 0100 0C000000 01"
        "02000000 | 00");
}

TEST(Records, OlderVersionsEndEarlier) {
    using testing::ElementsAre;
    // Version 0 of the settings takes 15 bytes: five of header, two bools and two numbers of four.
    // Version 1 adds one bool, version 2 a number of four bytes, and so on up to 48.
    EXPECT_THAT(sizesByVersion<GameSettings>(15),
                ElementsAre(15, 16, 20, 21, 22, 23, 27, 28, 32, 33, 34, 38, 39, 40, 44, 48));
    EXPECT_THAT(sizesByVersion<GameProgress>(6), ElementsAre(7, 8, 12, 13, 14, 18, 19));
    EXPECT_THAT(sizesByVersion<LevelProgress>(3), ElementsAre(15, 19, 23, 27));
    EXPECT_THAT(sizesByVersion<KidsModeProgress>(3), ElementsAre(10, 11, 15, 16));
    EXPECT_THAT(sizesByVersion<LevelProgressNew>(5), ElementsAre(347, 434, 435, 440, 462, 463));

    // A record of version 0 ends after the play time, so playCount keeps its default, which is 1
    // and not 0.
    EXPECT_EQ(SerializedLevelProgress::read(hex("01 00000000 05000000 00 00 00000000"))->playCount, 1);
}

TEST(Records, ASnapshotStartsWithItsCommonFields) {
    const LevelProgressNew snapshot{
        .id = 1,
        .version = 2,
        .cameraAngle = 1,
        .cameraHeight = 2,
        .cameraZoom = -1,
        .inventory = {7},
        .finishedQuests = {"q"},
        .takenItems = {3},
        .elements = {ElementData{.position = {1, 0, 0},
                                 .scale = {0, 0, 2},
                                 .usable = true,
                                 .emission = 384,
                                 .current = 255,
                                 .playSpeed = -2}},
    };
    // The emission 384 takes two bytes, low byte first: 384 = 1 * 256 + 128, hence 8001. The
    // rotation is not set and is stored as sixteen zero bytes.
    Bytes expected =
        hex("01 05000000 | 01000000 02000000 0000803F 00000040 FFFFFFFF"
            "01 01000000 07 | 01 01000000 0171 | 01 01000000 03000000 | 01 01000000"
            "01 00000000 | 0000803F 00000000 00000000 | 00000000 00000000 00000000 00000000"
            "00000000 00000000 00000040 | 00 01 8001 FF 00 000000C0 FFFFFFFF");
    // A snapshot without lists takes 463 bytes at version 5. Its header, five numbers and four
    // absent lists take 5 + 20 + 4 = 29 of them, which leaves 434, all zero by default.
    constexpr std::size_t LEVEL_FIELDS_SIZE = 434;
    expected.resize(expected.size() + LEVEL_FIELDS_SIZE);
    EXPECT_EQ(SerializedLevelProgressNew::write(snapshot), expected);
}

TEST(Records, EachLevelsFieldsKeepTheirPlaceInASnapshot) {
    // Offsets count from the start of the record and hold only while the four lists before the
    // level fields are absent, at one byte each; that is why the first is 29.
    const struct {
        void (*set)(LevelProgressNew&);
        std::size_t offset;
    } cases[] = {
        {[](auto& s) { s.ajarDoorAnim = 1; }, 29},
        {[](auto& s) { s.semaforComplete = 1; }, 33},
        {[](auto& s) { s.currentPoint = 1; }, 44},
        {[](auto& s) { s.sliderX1Path = 1; }, 66},
        {[](auto& s) { s.windowRotatorIndex = 1; }, 74},
        {[](auto& s) { s.currentHint = 1; }, 84},
        {[](auto& s) { s.selectedRotator = 1; }, 107},
        {[](auto& s) { s.swipeUsable = 1; }, 119},
        {[](auto& s) { s.coalState = 1; }, 122},
        {[](auto& s) { s.cubeSwapperFinished = 1; }, 131},
        {[](auto& s) { s.circularButtonsState = 1; }, 134},
        {[](auto& s) { s.currentLightIndex = 1; }, 143},
        {[](auto& s) { s.cuboIndex = 1; }, 148},
        {[](auto& s) { s.farawayReset = 1; }, 154},
        {[](auto& s) { s.currentPoint17 = 1; }, 181},
        {[](auto& s) { s.currentPathStart = 1; }, 191},
        {[](auto& s) { s.resetMove19 = 1; }, 207},
        {[](auto& s) { s.middlerState = 1; }, 260},
        {[](auto& s) { s.currentPoint21 = 1; }, 278},
        {[](auto& s) { s.swipeUsable22 = 1; }, 282},
        {[](auto& s) { s.snakeCurrentPoint = 1; }, 294},
        {[](auto& s) { s.resetLines = 1; }, 310},
        {[](auto& s) { s.swipeUsable25 = 1; }, 331},
        {[](auto& s) { s.currentPoint26 = 1; }, 348},
        {[](auto& s) { s.findDiffIndex = 1; }, 352},
        {[](auto& s) { s.likoviPlaying = 1; }, 382},
        {[](auto& s) { s.roofUsable = 1; }, 408},
        {[](auto& s) { s.buttonsIndex = 1; }, 422},
        {[](auto& s) { s.memoryPuzzleIndex = 1; }, 426},
        {[](auto& s) { s.triangleIndex = 1; }, 436},
        {[](auto& s) { s.selectedDonut = 1; }, 440},
        {[](auto& s) { s.rotPuzzleSelected = 1; }, 457},
    };
    for (const auto& [set, offset] : cases) {
        LevelProgressNew snapshot;
        Bytes expected = SerializedLevelProgressNew::write(snapshot);
        // Setting a whole number or a bool to 1 changes just its first byte, as low bytes come
        // first. at() throws if an offset lies beyond the record.
        expected.at(offset) = 1;
        set(snapshot);
        EXPECT_EQ(SerializedLevelProgressNew::write(snapshot), expected) << offset;
    }
}

}  // namespace
}  // namespace tambrel
