/*
 * Checks how the text of a binding list becomes entries, and how these become named fields and
 * arrays. Parsing splits the lines and expands runs, and deriving then picks the names and gathers
 * numbered fields, so a fault can come from either step and has the same error type. Most cases
 * use short lists written in place. The last test reads the real lists and holds their sizes
 * fixed.
 */
#include "bindgen/binding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

Binding bindingOf(std::string_view text) {
    // Both steps get the same file name, so a complaint from either one begins with "L.txt" and
    // its line.
    return deriveBinding(parseBindingList(text, "L.txt"), "L.txt");
}

std::vector<std::string> fieldNames(const Binding& binding) {
    std::vector<std::string> names;
    for (const auto& field : binding.fields) names.push_back(field.name);
    return names;
}

TEST(BindingList, ExpandsRunsAndKeepsPathsWhole) {
    const auto entries = parseBindingList(
        "# A comment.\n"
        "A \"root/carriage \"\r\n"
        "\n"
        "E \"hill7#a/rock_009#b.001\" .. \"hill7#a/rock_011#b.001\"\n"
        "A \"cat9\" .. \"cat10\"",
        "L.txt");
    EXPECT_THAT(entries, ElementsAre(FieldsAre("root/carriage ", true, 2),
                                     FieldsAre("hill7#a/rock_009#b.001", false, 4),
                                     FieldsAre("hill7#a/rock_010#b.001", false, 4),
                                     FieldsAre("hill7#a/rock_011#b.001", false, 4),
                                     FieldsAre("cat9", true, 5), FieldsAre("cat10", true, 5)));
}

TEST(BindingList, AFaultNamesItsFileAndLine) {
    // In a run, the two ends must have the same text round the number, the same padding if they
    // have any, and a number that can be held. The run up to 4294967295 has numbers that are fine
    // but far too many of them.
    const std::pair<std::string, std::string> faults[] = {
        {R"(X "a")", "A or E"},
        {R"(E a)", "double quotes"},
        {R"(E "a)", "closing quote"},
        {R"(E "a" "b")", "after the path"},
        {R"(E "")", "empty name"},
        {R"(E "a//b")", "empty name"},
        {R"(E "a\")", "backslash"},
        {R"(E "a" .. "b")", "only in their number"},
        {R"(E "a/b1" .. "c/b3")", "only in their number"},
        {R"(E "a01" .. "a3")", "only in their number"},
        {R"(E "a1" .. "a99999999999999999999")", "only in their number"},
        {R"(E "a3" .. "a3")", "must rise"},
        {R"(E "a0" .. "a4294967295")", "too long"},
        {R"(E "first1" .. "first3")", "already listed in line 1"},
        {R"(E "Cube.002")", "cannot name a field"},
        {R"(E "wall/switch#area")", "\"switch\" cannot name a field"},
        {R"(E "#area")", "cannot name a field"},
        {R"(E "first2#area")", "\"first2\" is taken"},
        {R"(E "Element")", "is taken"},
    };
    for (const auto& [line, problem] : faults) {
        EXPECT_THAT([&] { bindingOf("E \"first2\"\n" + line); },
                    testing::ThrowsMessage<BindingListError>(
                        testing::AllOf(testing::StartsWith("L.txt:2: "), HasSubstr(problem))))
            << line;
    }
    // pot1 alone is enough to make an array called potList, which would then share its name with
    // the field.
    EXPECT_THROW(bindingOf("E \"potList\"\nE \"pot1\""), BindingListError);
    EXPECT_THROW(bindingOf("# Nothing."), BindingListError);
    EXPECT_THROW(readBindingList(BINDING_LISTS "/Missing.txt"), BindingListError);
}

TEST(Binding, NamesFieldsByTheirObjectsAndClashesByTheirPaths) {
    // Tags and outer spaces are dropped from the names. Two objects come down to "waller", so both
    // take their whole path instead, with the dot and the slashes turned into underscores.
    // "Waller" differs by its capital letter and so clashes with neither.
    const Binding binding = bindingOf(R"(E "root/carriage "
E "root#toggleGI/Level29.032/waller#area"
E "root#toggleGI/Level29.032/waller#area/waller2"
A "root#toggleGI/Level29.032/waller#area/waller2/waller "
E "slot.002/Waller#")");
    EXPECT_THAT(fieldNames(binding), ElementsAre("carriage", "root_Level29_032_waller", "waller2",
                                                 "root_Level29_032_waller_waller2_waller", "Waller"));
}

TEST(Binding, GathersNumberedFieldsByStemAndNumber) {
    const Binding binding = bindingOf(R"(A "pot_10"
A "torch"
A "torch2"
E "pot_2"
A "pot_1"
A "pot_01"
E "pot_1_0"
A "a/grass7"
A "b/grass7")");
    // The numbers are places in the field list. pot_1 and pot_01 are both number 1 and keep their
    // listed order, then come 2 and 10, which gives 4, 5, 3, 0. The array is not animated because
    // pot_2 is not. torch has no number and stays out, and pot_1_0 has the stem "pot_1_" and so an
    // array of its own.
    EXPECT_THAT(binding.arrays, ElementsAre(FieldsAre("pot_List", false, ElementsAre(4, 5, 3, 0)),
                                            FieldsAre("torchList", true, ElementsAre(2)),
                                            FieldsAre("pot_1_List", false, ElementsAre(6)),
                                            FieldsAre("a_grassList", true, ElementsAre(7)),
                                            FieldsAre("b_grassList", true, ElementsAre(8))));
}

// A saved game holds one record an element, so a list that grows or shrinks breaks it.
TEST(Binding, TheCheckedInListsKeepTheirSizes) {
    const struct {
        std::string name;
        std::size_t elements;
        std::ptrdiff_t animated;
        std::size_t arrays;
    } lists[] = {
        {"LevelBase5", 283, 116, 54},  {"LevelBase6", 264, 36, 31},   {"LevelBase8", 269, 107, 48},
        {"LevelBase10", 251, 80, 43},  {"LevelBase13", 304, 141, 52}, {"LevelBase15", 303, 102, 46},
        {"LevelBase18", 393, 117, 57}, {"LevelBase20", 349, 122, 64}, {"LevelBase21", 326, 122, 58},
        {"LevelBase100", 14, 1, 2},    {"LevelBase101", 25, 19, 2},
    };
    for (const auto& [name, elements, animated, arrays] : lists) {
        SCOPED_TRACE(name);
        // The list's name is passed on so that a complaint from deriving tells which list it is
        // about.
        const Binding binding = deriveBinding(readBindingList(BINDING_LISTS "/" + name + ".txt"), name);
        EXPECT_EQ(binding.fields.size(), elements);
        EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), animated);
        EXPECT_EQ(binding.arrays.size(), arrays);
    }
}

}  // namespace
}  // namespace tambrel
