/*
 * Groups the widgets and textures of a level button and binds each of them to a name through
 * describe(). There is no other logic: the parts are public and start out empty.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace tambrel {

/// The parts of one button of the hub's level select.
class LevelButton : public Component {
public:
    // Plain pointers, which this class never deletes; the textures further down are held by
    // shared_ptr instead.
    Button* button = nullptr;
    Label* levelName = nullptr;
    Label* levelIndex = nullptr;
    std::vector<Image*> collectables;
    std::vector<Image*> progress;
    std::shared_ptr<Texture> collectableBlue;
    std::shared_ptr<Texture> starYellow;
    std::shared_ptr<Texture> lastSelectedLevel;
    Image* frame = nullptr;
    Image* lockImage = nullptr;
    Image* levelImage = nullptr;
    Image* kidsModeIcon = nullptr;
    Object* emptyStarsParent = nullptr;
    Label* requiredCats = nullptr;

    // Each name matches its member. A part added to the class needs a line here as well, or
    // describe() will not pass it on.
    void describe(Fields& fields) override {
        fields("button", button);
        fields("levelName", levelName);
        fields("levelIndex", levelIndex);
        fields("collectables", collectables);
        fields("progress", progress);
        fields("collectableBlue", collectableBlue);
        fields("starYellow", starYellow);
        fields("lastSelectedLevel", lastSelectedLevel);
        fields("frame", frame);
        fields("lockImage", lockImage);
        fields("levelImage", levelImage);
        fields("kidsModeIcon", kidsModeIcon);
        fields("emptyStarsParent", emptyStarsParent);
        fields("requiredCats", requiredCats);
    }
};

}  // namespace tambrel
