/*
 * Registers the elements of each environment against a bare object tree grown from its binding
 * list, without the real scene files. BareTree supplies the objects and one timeline for each
 * animated entry, and bind hands them to a level and starts the registration. The tests then
 * compare ids, fields and arrays with the list. Two of them damage the tree or the animation
 * between its construction and bind, which is the only time when such a change has an effect on
 * registration.
 */
#include "environments/environments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bindgen/binding_list.h"
#include "bindings/Base.h"
#include "bindings/TokyoEnvBase3.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

// The using declarations make the inherited members public, so that the tests can read them.
struct China : Base {
    using Base::floor, Base::most, Base::mostList, Base::stuff_03, Base::stuff_3, Base::stuff_List;
};

struct Tokyo : TokyoEnvBase3 {
    using TokyoEnvBase3::tokyo_lvl3_0045, TokyoEnvBase3::tokyo_lvl3_0047, TokyoEnvBase3::tokyo_lvl3_List;
};

/// The objects of a list and a timeline for each animated one: all that registration needs.
class BareTree {
public:
    // The scene, the root and the controller come first in the member order, so they exist before
    // the list is read and grow can hang objects under the root.
    explicit BareTree(const std::string& className)
        : entries(readBindingList(BINDING_LISTS "/" + className + ".txt")) {
        for (const auto& entry : entries) {
            const Object* object = grow(entry.path);
            if (!entry.animated) continue;
            animation.names.push_back(object->name);
            // Names and timelines run in parallel, so each name needs its timeline at the same
            // index.
            animation.timelines.push_back({.splits = {1}, .frames = {Frame{}}, .duration = 1});
        }
    }

    void bind(Level* level) {
        // Registration looks up paths under this root and timelines in this animation, so both
        // must be set before it.
        level->levelGO = root;
        level->levelAnimation = animation;
        level->registerElements();
    }

    Scene scene;
    Object* root = scene.create("Level");
    Object* controller = scene.create("Controller");
    std::vector<BindingEntry> entries;
    AnimationFile animation;

private:
    // Makes the missing parents first, by recursion: "a/b/c" asks for "a/b", which asks for "a". A
    // known path returns its object, so entries that share a parent share one object. Without a
    // slash, npos + 1 wraps to 0 and the whole path is the name.
    Object* grow(const std::string& path) {
        if (Object* known = root->find(path)) return known;
        const std::size_t slash = path.rfind('/');
        return scene.create(path.substr(slash + 1), slash == path.npos ? root : grow(path.substr(0, slash)));
    }
};

/// -1 for an empty entry.
std::vector<int> idsOf(Elements elements) {
    std::vector<int> ids;
    for (const Element* element : elements) ids.push_back(element ? element->id : -1);
    return ids;
}

TEST(Environments, EachIsMadeByNameAndRegistersItsListInOrder) {
    const std::pair<std::string, std::size_t> sizes[] = {
        {"AtlEnvBase1", 62},       {"Base", 99},
        {"EgyptEnvBase2", 89},     {"EgyptEnvBase3", 22},
        {"GerEnvBase1", 30},       {"GerEnvBase2", 2276},
        {"GerEnvBase3", 2085},     {"GerEnvBase4", 3037},
        {"NYEnvBase1", 7},         {"TokyoEnv1_Base001", 61},
        {"TokyoEnvBase1", 124},    {"TokyoEnvBase2", 30},
        {"TokyoEnvBase3", 9},      {"TokyoEnvBase4", 2},
        {"WildWestEnvBase1", 15},  {"WildWestEnvBase2", 691},
        {"WildWestEnvBase3", 691},
    };
    ComponentTypes types;
    addEnvironments(types);
    LogCapture log;

    for (const auto& [name, size] : sizes) {
        SCOPED_TRACE(name);
        BareTree tree(name);
        auto* level = dynamic_cast<Level*>(types.make(name, *tree.controller));
        ASSERT_TRUE(level);
        tree.bind(level);

        ASSERT_EQ(level->elements.size(), size);
        for (Element* element : level->elements) {
            // The id is used as an index into the list, so this holds only while every entry finds
            // its object; a missing one would shift the ids after it.
            const BindingEntry& entry = tree.entries.at(element->id);
            ASSERT_EQ(element->object()->path(), "Level/" + entry.path);
            ASSERT_EQ(element->animated() != nullptr, entry.animated) << entry.path;
        }
    }
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

TEST(Environments, FieldsAndArraysHoldTheirOwnElements) {
    BareTree tree("Base");
    // The list does not mark this entry as animated, so BareTree gave it no timeline.
    tree.animation.names.push_back("floor#toggleGI");
    tree.animation.timelines.push_back({.splits = {1}, .frames = {Frame{}}, .duration = 1});
    auto* china = tree.controller->add<China>();
    tree.bind(china);

    EXPECT_THAT(idsOf({china->floor, china->most, china->stuff_03, china->stuff_3}),
                ElementsAre(2, 3, 50, 51));
    EXPECT_TRUE(china->floor->animated()) << "A plain field takes an animated element too";
    EXPECT_THAT(idsOf(china->mostList), ElementsAre(4));
    // An array keeps an order of its own, which need not be that of the ids: 59 comes before 49,
    // and 14 last.
    EXPECT_THAT(idsOf(china->stuff_List), ElementsAre(59, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 60, 14));
}

TEST(Environments, AMissingObjectWarnsLeavesAGapAndUsesNoId) {
    BareTree tree("TokyoEnvBase3");
    // The rename breaks the path of what lies below this object, while the list still asks for the
    // old name.
    tree.root->find("tokyo_lvl3_1401#toggleGI")->name = "tokyo_lvl3_1401";
    auto* tokyo = tree.controller->add<Tokyo>();
    LogCapture log;
    tree.bind(tokyo);

    EXPECT_THAT(log.problems, ElementsAre("Trying to register element with bad path: "
                                          "tokyo_lvl3_1401#toggleGI/tokyo_lvl3_0047#toggleGI"));
    EXPECT_EQ(tokyo->tokyo_lvl3_0047, nullptr);
    // The array keeps an empty place for the missing element, and the next one found takes id 3 at
    // once.
    EXPECT_THAT(idsOf(tokyo->tokyo_lvl3_List), ElementsAre(0, 1, 2, -1, 3, 4, 5, 6, 7));
}

TEST(Environments, AnAnimatedFieldWithoutATimelineStopsRegistration) {
    BareTree tree("TokyoEnvBase3");
    // Only the animation's name changes. The object is still found by its path, but no timeline
    // goes with it.
    std::ranges::replace(tree.animation.names, std::string("tokyo_lvl3_0047#toggleGI"), "tokyo_lvl3_0047");
    auto* tokyo = tree.controller->add<Tokyo>();

    EXPECT_THAT([&] { tree.bind(tokyo); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("tokyo_lvl3_0047#toggleGI")));
    // The exception leaves the level half registered: the earlier field is set, the failing one is
    // still null and the array has not been filled.
    EXPECT_EQ(tokyo->elements.size(), 4u);
    EXPECT_THAT(idsOf({tokyo->tokyo_lvl3_0045, tokyo->tokyo_lvl3_0047}), ElementsAre(1, -1));
    EXPECT_THAT(tokyo->tokyo_lvl3_List, testing::IsEmpty());
}

}  // namespace
}  // namespace tambrel
