/*
 * Checks the byte format of Serialized with small types made for it. Each type hands its fields to
 * a visitor in savedFields(), whose order is the order of the bytes. Box puts a single value
 * behind the five header bytes, so that readField() and expectBytes() can test one kind of field
 * at a time; the other types show versions, fields left out and absent records.
 */
#include "state/serialized.h"

#include "hex.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

enum class Mood { Calm, Playful };

struct Toy {
    std::uint16_t size = 0;

    void savedFields(auto visit) { visit(size); }
};

struct Plain {
    bool flag = false;
    std::uint8_t byte = 0;
    std::int16_t small = 0;
    int unsaved = 7;
    float real = 0;
    Mood mood = Mood::Calm;
    Vec3 place{};
    Quat turn = NO_ROTATION;

    void savedFields(auto visit) { visit(flag, byte, small, real, mood, place, turn); }
};

struct Versioned {
    std::uint8_t first = 10, second = 20, third = 30, fourth = 40;

    // Each NEXT_VERSION starts a step that older records lack: version 0 has first, version 1 adds
    // second and third, version 2 adds fourth.
    void savedFields(auto visit) { visit(first, NEXT_VERSION, second, third, NEXT_VERSION, fourth); }
};

template <class T>
struct Box {
    T value;

    void savedFields(auto visit) { visit(value); }
};

const std::string BOX_HEADER = "01 00000000";

template <class T>
T readField(const std::string& digits) {
    return Serialized<Box<T>>::read(hex(BOX_HEADER + digits)).value().value;
}

template <class T>
void expectBytes(const T& value, const std::string& digits) {
    SCOPED_TRACE(digits);
    EXPECT_EQ(Serialized<Box<T>>::write(Box<T>{value}), hex(BOX_HEADER + digits));
    EXPECT_EQ(readField<T>(digits), value);
}

TEST(Serialized, PlainValuesAreLittleEndianAndRotationsStartWithW) {
    const Plain plain{true, 0xFE, -2, 99, 1.5f, Mood::Playful, {1, 2, -2}, Quat{0.5f, 1, 2, 4}};
    const Bytes bytes =
        hex("01 00000000 | 01 FE FEFF 0000C03F 01000000 | 0000803F 00000040 000000C0 |"
            "0000003F 0000803F 00000040 00008040");
    EXPECT_EQ(Serialized<Plain>::write(plain), bytes);

    const Plain read = Serialized<Plain>::read(bytes).value();
    EXPECT_EQ(Serialized<Plain>::write(read), bytes);
    EXPECT_EQ(read.unsaved, 7);
}

TEST(Serialized, TextsHaveALengthOfSevenBitsAByte) {
    expectBytes<std::string>("", "00");
    expectBytes<std::string>("é", "02 C3A9");
    expectBytes(std::string(127, '\x11'), "7F" + std::string(254, '1'));
    // The length goes out seven bits at a time, low ones first, with the top bit set while more
    // follow: 128 gives 80 01, and 200 = 72 + 1 * 128 gives C8 01.
    expectBytes(std::string(128, '\x11'), "8001" + std::string(256, '1'));
    expectBytes(std::string(200, '\x11'), "C801" + std::string(400, '1'));
}

TEST(Serialized, ListsAndGridsTellAbsentFromEmpty) {
    expectBytes(OptionalList<int>(), "00");
    expectBytes(OptionalList<int>::present(), "01 00000000");
    expectBytes(OptionalList<int>{-1, 258}, "01 02000000 FFFFFFFF 02010000");
    expectBytes(OptionalList<std::uint8_t>{0xAA, 0xBB}, "01 02000000 AA BB");
    expectBytes(OptionalList<std::string>{"a", ""}, "01 02000000 0161 00");
    expectBytes(std::vector<bool>{true, false}, "01 02000000 01 00");
    expectBytes(std::vector<int>(), "01 00000000");
    expectBytes(OptionalGrid<bool>(), "00");
    expectBytes(OptionalGrid<bool>(std::array<std::array<bool, 3>, 2>{{{1, 1, 0}, {0, 0, 1}}}),
                "01 02000000 03000000 010100 000001");

    OptionalList<int> filled;
    filled.push_back(1);
    expectBytes(filled, "01 01000000 01000000");
}

TEST(Serialized, StoredArraysRestoreOnlyArraysOfTheirShape) {
    std::array pair{8, 9};
    EXPECT_FALSE(OptionalList<int>().copyTo(pair));
    EXPECT_FALSE((OptionalList<int>{1, 2, 3}.copyTo(pair)));
    EXPECT_THAT(pair, ElementsAre(8, 9));
    EXPECT_TRUE(OptionalList<int>(std::array{1, 2}).copyTo(pair));
    EXPECT_THAT(pair, ElementsAre(1, 2));

    const OptionalGrid<int> stored(2, 3, {1, 2, 3, 4, 5, 6});
    // Six entries as well, but in three rows of two: the shape has to match, not just the number.
    std::array<std::array<int, 2>, 3> tall{};
    std::array<std::array<int, 3>, 2> wide{};
    EXPECT_FALSE(stored.copyTo(tall));
    EXPECT_TRUE(stored.copyTo(wide));
    EXPECT_THAT(wide[1], ElementsAre(4, 5, 6));
}

TEST(Serialized, OnlyOneMeansPresentButAnyBoolAndEnumerationPass) {
    EXPECT_EQ(Serialized<Toy>::write(std::nullopt), hex("00"));
    EXPECT_FALSE(Serialized<Toy>::read(hex("00")));
    EXPECT_FALSE(Serialized<Toy>::read(hex("02")));
    EXPECT_FALSE(readField<OptionalList<int>>("02").isPresent());
    EXPECT_TRUE(readField<bool>("02"));
    EXPECT_EQ(static_cast<int>(readField<Mood>("FDFFFFFF")), -3);
}

TEST(Serialized, AbsentEntriesAreLeftOutUnlessTheListKeepsPlaces) {
    const std::string absentThenToy = "01 02000000 | 00 | 01 00000000 FEFF";

    const auto toys = readField<std::vector<Toy>>(absentThenToy);
    ASSERT_EQ(toys.size(), 1u);
    EXPECT_EQ(toys[0].size, 65534);

    using Places = std::vector<std::optional<Toy>>;
    EXPECT_EQ(Serialized<Box<Places>>::write(Box<Places>{readField<Places>(absentThenToy)}),
              hex(BOX_HEADER + absentThenToy));
}

TEST(Serialized, ReadsTheStepsUpToTheStoredVersion) {
    EXPECT_EQ(Serialized<Versioned>::write(Versioned{1, 2, 3, 4}), hex("01 02000000 01020304"));

    // Five bytes follow the header, and bytesLeft tells how far reading went. A negative version
    // counts as 0 and reads one byte; 9 is newer than the last step here, so all four fields are
    // read and the fifth byte is left.
    const struct {
        std::string version;
        std::vector<int> fields;
        std::size_t bytesLeft;
    } cases[] = {
        {"FFFFFFFF", {1, 20, 30, 40}, 4}, {"00000000", {1, 20, 30, 40}, 4}, {"01000000", {1, 2, 3, 40}, 2},
        {"02000000", {1, 2, 3, 4}, 1},    {"09000000", {1, 2, 3, 4}, 1},
    };
    for (const auto& [version, fields, bytesLeft] : cases) {
        const Bytes bytes = hex("01" + version + "0102030405");
        ByteReader reader(bytes);
        const Versioned read = Serialized<Versioned>::read(reader).value();
        EXPECT_EQ((std::vector<int>{read.first, read.second, read.third, read.fourth}), fields) << version;
        EXPECT_EQ(reader.remaining(), bytesLeft) << version;
    }
}

TEST(Serialized, DamageIsAReadErrorAndClaimsNoMemory) {
    EXPECT_THROW(Serialized<Toy>::read(Bytes()), ReadError);
    // A record that is a plain field has no way to be absent, so 0 is damage here, unlike for the
    // list entries above.
    EXPECT_THROW(readField<Toy>("00"), ReadError);
    // In turn: three bytes claimed and two there, a length that runs past five bytes, a length of
    // 32 set bits (-1 as a signed number), and 2147483647 bytes claimed with one there.
    for (const char* text : {"03 6162", "8080808080 00", "FFFFFFFF0F", "FFFFFFFF07 61"})
        EXPECT_THROW(readField<std::string>(text), ReadError) << text;
    for (const char* list : {"01 FFFFFFFF", "01 FFFFFF7F 00000000", "01 02000000 00000000"})
        EXPECT_THROW(readField<std::vector<int>>(list), ReadError) << list;
    // -1 times -1 is 1, and one byte is there, so a check of the product alone would pass. 65536
    // times 65536 is 2^32, which is 0 in 32 bits.
    for (const char* grid :
         {"01 FFFFFFFF FFFFFFFF 00", "01 00000100 00000100", "01 02000000 02000000 000000"})
        EXPECT_THROW(readField<OptionalGrid<bool>>(grid), ReadError) << grid;

    struct Huge : Toy {
        std::array<char, 100'000> unsaved{};
    };
    // The 1000 entries are absent and left out. Room made up front for the claimed count would
    // take 1000 * 100,000 bytes, about 100 MB, for some 1000 bytes of input; the capacity of 0
    // shows that none is made.
    EXPECT_EQ(readField<std::vector<Huge>>("01 E8030000" + std::string(2000, '0')).capacity(), 0u);
}

}  // namespace
}  // namespace tambrel
