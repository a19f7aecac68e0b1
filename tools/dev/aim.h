#pragma once

#include "level/level.h"

namespace tambrel::dev {

/// What a finger would meet at a point near its target.
enum class Finding { Nothing, UnderInterface, Stolen, Hidden, Open };

struct Probe {
    Vec2 point{};
    Finding finding = Finding::Nothing;
};

/// Where a person could touch something, or why nowhere.
struct Aim {
    std::optional<Vec2> point;
    std::string refusal;
    /// Whether the game would take a touch somewhere, even one through a wall.
    bool isPickable = false;
    /// Whether any of it shows.
    bool isSeen = false;
    std::vector<Probe> probes;
};

/// Where on a large target the finger had best come down; in its middle without a wish.
struct AimWish {
    std::optional<Vec2> near;
    std::optional<Vec2> farFrom;
    /// Refuses a target that shows any of itself under the interface, as a close-up's controls must not.
    bool isClearOfInterface = false;
};

/// Searches the element's part of the screen for a point where the game's own pick gives it, where it is not
/// behind drawn geometry or under the interface, and around which there is room for a finger.
Aim aimAt(Level& level, Element& target, const AimWish& wish = {});

/// Whether enough of what the element draws is on the screen and not behind anything.
bool isSeen(Level& level, Element& element);

/// At a part of the interface, which must be shown and, if it is a control, switched on.
Aim aimAt(Object& control);

/// Puts the scene camera elsewhere for as long as it lives, to ask what could be touched from there. No frame
/// may run meanwhile.
class Standpoint {
public:
    /// On the orbit.
    Standpoint(Level& level, float angle, float height);
    /// In a close-up, whose own area is then out of the way.
    Standpoint(Level& level, const Element& zoomCamera);
    Standpoint(const Standpoint&) = delete;
    ~Standpoint();

private:
    Standpoint(Level& level, const Pose& pose);

    Object& camera_;
    Vec3 position_;
    Quat rotation_;
    Element* closedArea_ = nullptr;
};

}  // namespace tambrel::dev
