#include "dev/aim.h"

#include "dev/depth_grid.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "level/camera/camera_geometry.h"
#include "level/element.h"
#include "level/lifecycle/steps.h"
#include "level/touch/pixel_perfect.h"

namespace tambrel::dev {
namespace {

// In pixels at 720 by 1280. The grid measures a width only to a few pixels, hence the allowance.
constexpr int FINGER_WIDTH = 48;
constexpr float LEAST_ROOM = FINGER_WIDTH / 2 - 2.5f;
constexpr float AMPLE_ROOM = 42;
constexpr float FINEST_SPACING = 6;
constexpr float COARSEST_SPACING = 16;
constexpr float PROBES_ACROSS = 24;
constexpr float LEAST_SEEN_AREA = 14 * 14;
// A close-up's control may have a fringe of one part in this many under the interface, which the grid cannot
// tell from an edge.
constexpr int LEAST_COVERED_SHARE = 30;
// Geometry nearer than a collider by this share of its distance lies clearly in front of it.
constexpr float CLEARLY_IN_FRONT = 0.02f;
// From the aim to the release of a tap at the slowest frame rate that play-throughs use, and the moments of
// it after the present at which what moves by itself is looked at.
constexpr float TAP_SECONDS = 0.3f;
constexpr int MOMENTS_AHEAD = 3;
// In the aim's own copy of the id picture that confirms a zoom tap, each renderer but the area's has its
// index in the lookup after these.
constexpr int AREA_ID = 1;
constexpr int FIRST_OTHER_ID = 2;
// Outweighs any other reason to prefer one point of a zoom area to another.
constexpr float CLEAR_FOOTING_MERIT = 1000;

Aim refused(std::string why) {
    return {.refusal = std::move(why)};
}

std::string nameOf(const Object* object) {
    return std::string(untaggedName(*object));
}

// With its parent, since scenery and interface have many objects of one name.
std::string placeOf(const Object* object) {
    return (object->parent() ? nameOf(object->parent()) + "/" : "") + nameOf(object);
}

// The element itself and its click areas.
std::vector<Collider*> collidersOf(const Element& target) {
    std::vector<Collider*> colliders;
    int depth = 0;
    for (const Element* part = &target; part && depth < 3; part = part->area, ++depth) {
        for (Collider* collider : part->object()->getAll<Collider>()) {
            if (collider->isLive() && part->isTouchable()) colliders.push_back(collider);
        }
    }
    return colliders;
}

// Covers as much of the box as is on the screen.
ScreenGrid gridOver(const Level& level, const Bounds& box) {
    const Vec2 screen{Screen::size()};
    Vec2 least{INFINITE}, most{-INFINITE};
    int cornersBehind = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = glm::mix(box.min, box.max, Vec3(i & 1, i >> 1 & 1, i >> 2));
        if (level.sceneCamera->worldToViewportPoint(corner).z <= 0) ++cornersBehind;
        least = glm::min(least, level.screenPointOf(corner));
        most = glm::max(most, level.screenPointOf(corner));
    }
    least = cornersBehind > 0 ? Vec2{1} : glm::max(least, Vec2{1});
    most = cornersBehind > 0 ? screen - 1.0f : glm::min(most, screen - 1.0f);
    const Vec2 size = most - least;
    if (cornersBehind == 8 || size.x < 0 || size.y < 0) return {};

    const float spacing =
        std::clamp(std::max(size.x, size.y) / PROBES_ACROSS, FINEST_SPACING, COARSEST_SPACING);
    const Vec2i gaps{size / spacing};
    return {least + (size - Vec2{gaps} * spacing) / 2.0f, spacing, gaps.x + 1, gaps.y + 1};
}

// Poses what moves by itself as it will be `seconds` from now, for as long as it lives: the parts that the
// level plays, and the ambient animators in the pictures drawn meanwhile. No frame may run meanwhile.
class LookAhead {
public:
    LookAhead(Level& level, float seconds) : level_(level), animators_(seconds) {
        for (Element* element : level.elements) {
            AnimatedElement* part = element->animated();
            if (!part || !part->playing || part == level.focused) continue;
            const Object& object = *part->object();
            saved_.push_back({part, part->current, part->playDelay, object.localPosition(),
                              object.localRotation(), object.localScale()});
            Steps::advancePlayback(level, part, seconds);
            level.updateAnimation(part);
        }
    }
    LookAhead(const LookAhead&) = delete;

    ~LookAhead() {
        for (const Saved& saved : saved_) {
            AnimatedElement& part = *saved.part;
            part.current = saved.current;
            part.playDelay = saved.playDelay;
            part.playing = true;
            Object& object = *part.object();
            object.setLocalPosition(saved.position);
            object.setLocalRotation(saved.rotation);
            object.setLocalScale(saved.scale);
            if (Level::isBlendShape(&part)) level_.updateAnimation(&part);
        }
    }

    /// Whether a part that the level plays carries a collider elsewhere than now.
    bool movesColliders() const {
        return std::ranges::any_of(saved_, [](const Saved& saved) {
            return std::ranges::any_of(saved.part->object()->getAllInChildren<Collider>(),
                                       [](const Collider* collider) { return collider->isLive(); });
        });
    }
    /// Whether the object is one of those parts or rides on one.
    bool moves(const Object& object) const {
        return std::ranges::any_of(saved_,
                                   [&](const Saved& saved) { return object.isWithin(saved.part->object()); });
    }

private:
    struct Saved {
        AnimatedElement* part;
        float current;
        float playDelay;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    Level& level_;
    AnimatorLookAhead animators_;
    std::vector<Saved> saved_;
};

bool movesByItself(Level& level) {
    const auto isPlaying = [&](Element* element) {
        const AnimatedElement* part = element->animated();
        return part && part->playing && part != level.focused;
    };
    const auto isLive = [](const Animator* animator) { return animator->isLive(); };
    return std::ranges::any_of(level.elements, isPlaying) ||
           std::ranges::any_of(level.scene().all<Animator>(), isLive);
}

class Survey {
public:
    Survey(Level& level, Element& target)
        : level_(level),
          target_(target),
          colliders_(collidersOf(target)),
          isZoomArea_(std::ranges::count(level.zoomAreas, &target) > 0) {}

    Aim aim(const AimWish& wish) {
        if (colliders_.empty()) {
            return refused(target_.area
                               ? "it has no collider, and its click area " + nameOf(target_.area->object()) +
                                     " has none or is unusable or invisible"
                               : "it has no collider");
        }
        if (!lookAtIt()) return refused("it is off the screen");

        for (int i = 0; i < grid_.count(); ++i) aim_.probes.push_back({grid_.point(i), probe(i)});
        watchTap();
        aim_.isPickable = found(Finding::Open) || found(Finding::Hidden);
        aim_.isSeen = isDrawn_ ? seenArea() >= LEAST_SEEN_AREA : found(Finding::Open);

        if (aim_.isSeen) choose(wish);
        const std::string covered = wish.isClearOfInterface ? coveredShare() : "";
        if (!covered.empty()) {
            aim_.point.reset();
            aim_.refusal = covered;
        } else if (!aim_.point) {
            aim_.refusal = explain();
        }
        return std::move(aim_);
    }

    bool isSeen() { return lookAtIt() && seenArea() >= LEAST_SEEN_AREA; }

private:
    bool lookAtIt() {
        const Bounds box = measure();
        if (!box.isEmpty()) grid_ = gridOver(level_, box);
        if (grid_.count() == 0) return false;
        surfaces_ = surfacesAt(grid_, *level_.sceneCamera, *level_.levelGO);
        return true;
    }

    Bounds measure() {
        Bounds box;
        for (const Collider* collider : colliders_) box.include(collider->bounds());
        if (isZoomArea_) return box;
        for (const MeshRenderer* renderer : target_.object()->getAllInChildren<MeshRenderer>()) {
            if (!isSolid(*renderer)) continue;
            isDrawn_ = true;
            box.include(renderer->bounds());
        }
        return box;
    }

    bool showsTarget(int index) const {
        const Object* object = surfaces_[index].object;
        return object && !isZoomArea_ && object->isWithin(target_.object());
    }

    float seenArea() const {
        int seen = 0;
        for (int i = 0; i < grid_.count(); ++i) seen += showsTarget(i);
        return static_cast<float>(seen) * grid_.spacing * grid_.spacing;
    }

    std::optional<Vec3> pointOnCollider(Vec2 point) const {
        std::array<RaycastHit, 32> hits;
        const int count = Physics::raycastAll(level_.scene(), level_.rayThrough(point), hits);
        for (const RaycastHit& hit : std::span(hits).first(count)) {
            if (std::ranges::count(colliders_, hit.collider) > 0) return hit.point;
        }
        return {};
    }

    Finding probe(int index) {
        const Vec2 point = grid_.point(index);
        const std::optional<Vec3> met = pointOnCollider(point);
        if (!met) return Finding::Nothing;
        ++pointsOnCollider_;

        if (const Graphic* graphic = EventSystem::graphicAt(level_.scene(), point)) {
            ++obstacles_["under the interface (" + placeOf(graphic->object()) + ")"];
            return Finding::UnderInterface;
        }
        if (const std::optional<Taker> taker = takerAt(point)) {
            ++obstacles_["taken by " + taker->name()];
            return Finding::Stolen;
        }
        const float depth = level_.sceneCamera->worldToViewportPoint(*met).z;
        const Surface& surface = surfaces_[index];
        if (!showsTarget(index) && surface.object) {
            const bool isInFront = surface.depth < depth * (isZoomArea_ ? 1 : 1 - CLEARLY_IN_FRONT);
            ++(isInFront ? obstacles_["behind " + placeOf(surface.object)]
                         : neighbours_[placeOf(surface.object)]);
            if (isInFront) return Finding::Hidden;
        }
        return Finding::Open;
    }

    // What a touch there would reach instead of the target, if anything: an element, perhaps through its
    // click area, or nothing at all.
    struct Taker {
        const Element* owner;
        const Element* picked;

        std::string name() const {
            return (owner ? nameOf(owner->object()) : "something") +
                   (picked != owner ? " through its click area " + nameOf(picked->object()) : "");
        }
    };

    std::optional<Taker> takerAt(Vec2 point) const {
        const Element* picked = level_.pickAt(point).element;
        const Element* owner = level_.ownerOf(picked);
        if (picked == &target_ || owner == &target_) return {};
        return Taker{owner, picked};
    }

    // Calls `look` with everything posed as at each moment of a tap that is looked at, from the release back
    // to the present, which leaves everything as it was.
    template <class Look>
    void lookAheadOverATap(const Look& look) {
        for (int moment = movesByItself(level_) ? MOMENTS_AHEAD : 0; moment > 0; --moment) {
            const LookAhead ahead(level_, TAP_SECONDS * static_cast<float>(moment) / MOMENTS_AHEAD);
            look(&ahead);
        }
        look(nullptr);
    }

    // Between the aim and the release of a tap, a part that the level plays may come to take the touch.
    void watchTap() {
        lookAheadOverATap([&](const LookAhead* ahead) {
            if (ahead && ahead->movesColliders()) takeStolenLater(*ahead);
        });
    }

    // By a part that moves there; a target that moves on by itself is followed by the finger that holds it.
    void takeStolenLater(const LookAhead& ahead) {
        for (Probe& probe : aim_.probes) {
            if (probe.finding != Finding::Open && probe.finding != Finding::Hidden) continue;
            const std::optional<Taker> taker = takerAt(probe.point);
            if (!taker || !taker->picked || !ahead.moves(*taker->picked->object())) continue;
            ++obstacles_["taken by " + taker->name() + " within a tap, as it moves"];
            probe.finding = Finding::Stolen;
        }
    }

    // As the game draws it to confirm a tap on the area, but with an id of its own for each renderer, at each
    // moment of the tap, the present last. Anything that moves may cross the area meanwhile.
    const std::vector<Bitmap>& idPictures() {
        if (!idPictures_.empty()) return idPictures_;
        const PixelPerfectLookup& game = *level_.zoomAreasPP;
        ids_ = pixelPerfectInit(game.renderers, game.textureScale);
        std::unordered_map<const Renderer*, int> idOf;
        for (std::size_t i = 0; i < ids_->renderers.size(); ++i)
            idOf[ids_->renderers[i]] = std::min(FIRST_OTHER_ID + static_cast<int>(i), 0xFFFF);
        lookAheadOverATap([&](const LookAhead*) {
            pixelPerfectRender(*ids_, *level_.sceneCamera, [&](const Renderer& renderer) {
                if (renderer.object() == target_.object()) return AREA_ID;
                return Level::hidesZoomAreas(renderer) ? idOf.at(&renderer) : -1;
            });
            idPictures_.push_back(ids_->rt->read());
        });
        return idPictures_;
    }

    std::string drawnAs(int id) const {
        const auto& renderers = ids_->renderers;
        const auto index = static_cast<std::size_t>(id - FIRST_OTHER_ID);
        if (id == 0) return "the edge of its picture";
        return index < renderers.size() ? placeOf(renderers[index]->object()) : "something";
    }

    // How a finger there fares in the id picture over the moments of the tap. Something that crosses the
    // point or moves within the finger's reach may be under it at the release; what stands still beside the
    // point only crowds it. A crossing is noted for the refusal.
    enum class Footing { Clear, Crowded, Crossed };

    Footing footingAt(Vec2 middle) {
        const std::vector<Bitmap>& pictures = idPictures();
        const PixelPerfectLookup& lookup = *ids_;
        const auto idAt = [&](const Bitmap& picture, Vec2 point) {
            return pixelPerfectGetIdAt(lookup, picture, point);
        };
        const Bitmap& now = pictures.back();
        for (const Bitmap& picture : pictures) {
            if (const int id = idAt(picture, middle); id != AREA_ID) {
                ++crossings_[drawnAs(id) +
                             (&picture == &now ? " at the point" : " at the point within a tap")];
                return Footing::Crossed;
            }
        }

        // Each pixel of the picture that the finger touches.
        const float side = static_cast<float>(lookup.textureScale);
        const Vec2i least{glm::floor((middle - LEAST_ROOM) / side)};
        const Vec2i most{glm::floor((middle + LEAST_ROOM) / side)};
        Footing footing = Footing::Clear;
        for (int y = least.y; y <= most.y; ++y) {
            for (int x = least.x; x <= most.x; ++x) {
                const Vec2 corner = Vec2(x, y) * side;
                if (glm::distance(glm::clamp(middle, corner, corner + side), middle) > LEAST_ROOM) continue;
                const Vec2 pixel = corner + side / 2;
                const int id = idAt(now, pixel);
                for (const Bitmap& picture : pictures) {
                    const int then = idAt(picture, pixel);
                    if (then == id) continue;
                    ++crossings_[drawnAs(id == AREA_ID ? then : id) + " moving within a finger's reach"];
                    return Footing::Crossed;
                }
                if (id != AREA_ID) footing = Footing::Crowded;
            }
        }
        return footing;
    }

    // Of what shows of the target, the share that lies under the interface, and under what.
    std::string coveredShare() const {
        int shown = 0;
        std::map<std::string, int> covers;
        for (int i = 0; i < grid_.count(); ++i) {
            if (!showsTarget(i)) continue;
            ++shown;
            if (const Graphic* graphic = EventSystem::graphicAt(level_.scene(), grid_.point(i)))
                ++covers[placeOf(graphic->object())];
        }
        int covered = 0;
        for (const auto& [what, count] : covers) covered += count;
        if (covered <= std::max(1, shown / LEAST_COVERED_SHARE)) return {};
        return std::to_string(100 * covered / shown) + "% of what it shows is under the interface (" +
               covers.begin()->first + ")";
    }

    bool found(Finding finding) const {
        return std::ranges::count(aim_.probes, finding, &Probe::finding) > 0;
    }

    // A finger that strays onto a hidden part of the collider still acts, except on a zoom area.
    bool answersAt(Vec2i cell) const {
        if (cell.x < 0 || cell.y < 0 || cell.x >= grid_.columns || cell.y >= grid_.rows) return false;
        const Finding finding = aim_.probes[cell.y * grid_.columns + cell.x].finding;
        return finding == Finding::Open || (finding == Finding::Hidden && !isZoomArea_);
    }

    // The distance to the nearest point that does not answer.
    float roomAt(int index) const {
        const Vec2i cell{index % grid_.columns, index / grid_.columns};
        const int reach = static_cast<int>(AMPLE_ROOM / grid_.spacing);
        float room = AMPLE_ROOM;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                if (!answersAt(cell + Vec2i{x, y}))
                    room = std::min(room, glm::length(Vec2(x, y)) * grid_.spacing);
            }
        }
        return room;
    }

    void choose(const AimWish& wish) {
        const Vec2 middle = (grid_.origin + grid_.point(grid_.count() - 1)) / 2.0f;
        float best = -INFINITE;
        for (int i = 0; i < grid_.count(); ++i) {
            const auto [point, finding] = aim_.probes[i];
            if (finding != Finding::Open) continue;
            const float room = roomAt(i);
            mostRoom_ = std::max(mostRoom_, room);
            if (room < LEAST_ROOM) continue;
            const Footing footing = isZoomArea_ ? footingAt(point) : Footing::Clear;
            if (footing == Footing::Crossed) continue;

            const float liking = wish.near      ? -glm::distance(point, *wish.near)
                                 : wish.farFrom ? glm::distance(point, *wish.farFrom)
                                                : -glm::distance(point, middle) / 10;
            // Where the finger meets nothing else, if there is such a place.
            const float merit = liking + room / 2 + (showsTarget(i) && !wish.near ? 200.0f : 0.0f) +
                                (footing == Footing::Clear ? CLEAR_FOOTING_MERIT : 0.0f);
            if (merit <= best) continue;
            best = merit;
            aim_.point = point;
        }
    }

    // In shares of `whole`, the largest first.
    static std::string sharesOf(const std::map<std::string, int>& counts, int whole) {
        std::multimap<int, std::string, std::greater<>> byCount;
        for (const auto& [what, count] : counts) byCount.emplace(count, what);
        std::string text;
        for (const auto& [count, what] : byCount)
            text += (text.empty() ? "" : ", ") + std::to_string(100 * count / whole) + "% " + what;
        return text;
    }

    std::string shares(const std::map<std::string, int>& counts) const {
        return sharesOf(counts, pointsOnCollider_);
    }

    std::string explain() const {
        if (pointsOnCollider_ == 0) {
            return "no ray meets its collider, which is off the screen, tiny, seen from the back, or has "
                   "the camera inside it";
        }
        const std::string obstacles = obstacles_.empty() ? "" : "; of its collider " + shares(obstacles_);
        if (!found(Finding::Open)) return "no part of it is free" + obstacles;
        if (!aim_.isSeen)
            return "its collider is free, but it is not drawn there; one sees " + shares(neighbours_) +
                   obstacles;
        if (!crossings_.empty()) {
            int crossed = 0;
            for (const auto& [what, count] : crossings_) crossed += count;
            return "wherever a finger has room on its collider, the game's id picture has something in its "
                   "way: " +
                   sharesOf(crossings_, crossed) + obstacles;
        }
        return "it is too small: about " + std::to_string(roundToInt(2 * mostRoom_ - grid_.spacing / 2)) +
               " pixels across at its narrowest, where a finger needs " + std::to_string(FINGER_WIDTH) +
               obstacles;
    }

    Level& level_;
    Element& target_;
    std::vector<Collider*> colliders_;
    bool isZoomArea_;
    bool isDrawn_ = false;
    ScreenGrid grid_;
    std::vector<Surface> surfaces_;
    Aim aim_;

    // One for each moment of a tap that is looked at, the present last.
    std::optional<PixelPerfectLookup> ids_;
    std::vector<Bitmap> idPictures_;

    // For the refusal.
    int pointsOnCollider_ = 0;
    float mostRoom_ = 0;
    std::map<std::string, int> obstacles_;
    std::map<std::string, int> neighbours_;
    // What a finger would meet in the id picture, at each point that has room enough otherwise.
    std::map<std::string, int> crossings_;
};

const Object* inactiveAncestor(const Object* object) {
    while (object->activeSelf()) object = object->parent();
    return object;
}

}  // namespace

Aim aimAt(Level& level, Element& target, const AimWish& wish) {
    if (!target.visible) return refused("it is invisible");
    if (!target.usable) return refused("it is not usable");
    if (!target.object()->activeInHierarchy())
        return refused(nameOf(inactiveAncestor(target.object())) + " is switched off");
    return Survey(level, target).aim(wish);
}

bool isSeen(Level& level, Element& element) {
    return Survey(level, element).isSeen();
}

Aim aimAt(Object& control) {
    if (!control.activeInHierarchy()) return refused(nameOf(inactiveAncestor(&control)) + " is switched off");
    const auto* rect = control.get<RectTransform>();
    if (!rect) return refused("it is no part of the interface");
    if (const auto* selectable = control.get<Selectable>(); selectable && !selectable->isInteractable())
        return refused("it is not interactable, or its panel is closed");

    const auto corners = rect->worldCorners();
    const Vec2 middle = (corners[0] + corners[2]) / 2.0f;
    const Graphic* graphic = EventSystem::graphicAt(control.scene(), middle);
    const Vec2 size{glm::distance(corners[0], corners[3]), glm::distance(corners[0], corners[1])};

    Aim aim{.probes = {{middle, Finding::UnderInterface}}};
    if (!Rect{{}, Vec2{Screen::size()}}.contains(middle)) {
        aim.refusal = "it is off the screen";
    } else if (std::min(size.x, size.y) < 2 * LEAST_ROOM) {
        aim.refusal = "it is too small: " + std::to_string(roundToInt(size.x)) + " by " +
                      std::to_string(roundToInt(size.y)) + " pixels";
    } else if (!graphic || !graphic->object()->isWithin(&control)) {
        aim.refusal = graphic ? "it is under " + placeOf(graphic->object()) : "it takes no touches";
    } else {
        aim = {.point = middle, .isPickable = true, .isSeen = true};
    }
    return aim;
}

Standpoint::Standpoint(Level& level, const Pose& pose)
    : camera_(*level.sceneCamera->object()),
      position_(camera_.localPosition()),
      rotation_(camera_.localRotation()) {
    camera_.setPose(pose);
}

Standpoint::Standpoint(Level& level, float angle, float height)
    : Standpoint(level, orbitPose({angle, height, level.cameraUnzoomedDistance}, {}, level)) {}

Standpoint::Standpoint(Level& level, const Element& zoomCamera)
    : Standpoint(level, zoomCamera.object()->pose()) {
    const auto found = std::ranges::find(level.zoomCameras, &zoomCamera);
    Element* area =
        found == level.zoomCameras.end() ? nullptr : level.zoomAreas[found - level.zoomCameras.begin()];
    if (!area || !area->usable) return;
    closedArea_ = area;
    area->usable = false;
}

Standpoint::~Standpoint() {
    camera_.setLocalPosition(position_);
    camera_.setLocalRotation(rotation_);
    if (closedArea_) closedArea_->usable = true;
}

}  // namespace tambrel::dev
