#pragma once

#include "level/level.h"

namespace tambrel {

/// A small level that is built in code. It lies flat in the plane z = 0, and the camera looks at it along +z.
///
///     catsZoom (camCats)    loneZoom (camLone)    vaultZoom (camVault)
///     alien_1 … alien_8     alien_9               alien_10, keyPlace, door
///     post_1 … post_3       keyPickup             pot_1 (shard)
///     slider                crate                 dial
///
/// The slider moves 0.2 to the right, and the circular dial has four detents. `keyPickup` gives `itemKey`;
/// dropped on `keyPlace` it plays the glowing `door`, finishes "openVault" and frees `alien_10`. The door has
/// two splits of a second each. The other quests are named after the cameras, the cats and `keyPickup`.
class FixtureLevel : public Level {
public:
    /// What a test adds. Each runs after the fixture's own share.
    struct Script {
        /// While the scene is made: the place for `addBox` and its kin.
        std::function<void(FixtureLevel&)> build;
        std::function<void(FixtureLevel&)> init;
        std::function<void(FixtureLevel&)> processEvent;
    };

    /// The catalogue has the packs {8, 10, 15, 21} and {5, 13, 18, 20}; the second needs 10 cats.
    static constexpr int ID = 15;
    static constexpr int SAVE_VERSION = 3;

    /// Fills an empty scene, as the level with that id.
    static FixtureLevel* build(Scene& scene, int id, const Script& script);

    /// These make an object that will be registered. Positions are local; the parent is `levelGO` unless
    /// given.
    Object* addMarker(std::string name, Vec3 position, Object* parent = nullptr);
    /// With a collider and a renderer.
    Object* addBox(std::string name, Vec3 position, Vec3 size, Object* parent = nullptr);
    /// Gives the object a timeline of one second in which it moves by `offset`, or turns once about `axis`.
    void addSlide(const Object* object, Vec3 offset);
    void addTurn(const Object* object, Vec3 axis);
    /// Gives the object a circular timeline of one second in which it sways by `offset` and as far back.
    void addSway(const Object* object, Vec3 offset);

    /// By its name without tags. Throws when there is none.
    Element* element(std::string_view name) const;
    AnimatedElement* part(std::string_view name) const;

    /// Saved with each snapshot.
    std::vector<int> notes;
    int screenSizeChanges = 0;

    void registerElements() override;
    void init() override;
    void processEvent() override;
    void setupKidsMode() override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void changeScreenSize() override { ++screenSizeChanges; }

private:
    void addTimeline(const Object* object, Timeline timeline);
    void addView(const std::string& area, const std::string& camera, Vec3 position);
    void addCat(int number, Vec3 position);
    void addModel();

    Script script_;
    std::vector<Object*> bound_;
    AnimatedElement* slider_ = nullptr;
    AnimatedElement* dial_ = nullptr;
    Element* key_ = nullptr;
    Element* keyPlace_ = nullptr;
};

}  // namespace tambrel
