/*
 * Moves an element along a track of points while the finger drags it, and lets it settle on the
 * nearest point afterwards. Both public ways in find the point closest to the mover, call it the
 * root, and pass it with its neighbours to dragAlongBranch, which follows the free branch that the
 * finger pulls towards. The grab offset is shared between frames: it is taken when the drag begins
 * and zeroed on release.
 */
#include "level/toolkit/toolkit.h"

namespace tambrel {
namespace {

constexpr float AR_SPEED_FACTOR = 0.25f;
// A mover this near to a branch's line is on that branch.
constexpr float ON_BRANCH_DISTANCE = 0.0001f;

void glide(const Level& level, Element* mover, Vec3 target, float speed) {
    const float step = Toolkit::stepAt(level.inArMode() ? speed * AR_SPEED_FACTOR : speed);
    Level::setPosition(mover, moveTowards(mover->position(), target, step));
}

// The free node that lies most nearly in the direction of the pull. The last wins a tie.
const Element* chooseBranch(const Element* mover, Vec3 pull, Elements nodes, Elements taken) {
    // Null comes back when no node is free. Free nodes at 40, 15 and 15 degrees give the third,
    // because only a larger angle is refused.
    const Element* choice = nullptr;
    float smallest = INFINITE;
    for (const Element* node : nodes) {
        const float angle = angleBetween(pull, node->position() - mover->position());
        if (taken.contains(node) || angle > smallest) continue;
        choice = node;
        smallest = angle;
    }
    return choice;
}

// From another branch the way leads back through the root.
Vec3 targetOnBranch(Vec3 mover, Vec3 root, Vec3 node, Vec3 pull) {
    const Vec3 along = normalized(node - root);
    // The pull is measured from the root, so its part along the branch is a distance from the
    // root. On a branch of length 2, a part of 0.5 stops there, 3 stops at the node and -1 stops
    // at the root.
    if (glm::length(projectOnPlane(mover - root, along)) >= ON_BRANCH_DISTANCE) return root;
    return root + along * std::clamp(glm::dot(pull, along), 0.0f, glm::distance(root, node));
}

}  // namespace

Element* Level::getClosestElement(const Element* element, Elements candidates, Element* extraElement,
                                  float minimumDistance) const {
    Element* closest = nullptr;
    // Despite its name, minimumDistance is the farthest that a candidate may be, and null comes
    // back if none is within it. The limit shrinks with each find, so the first of equally near
    // candidates wins and extraElement loses a tie.
    float limit = minimumDistance * Toolkit::arScale(*this) + TINY_LENGTH;
    const auto consider = [&](Element* candidate) {
        const float distance = glm::distance(element->position(), candidate->position());
        if (!(distance < limit)) return;
        closest = candidate;
        limit = distance;
    };
    for (Element* candidate : candidates) consider(candidate);
    if (extraElement) consider(extraElement);
    return closest;
}

void Level::dragAlongPointList(Element* mover, Elements points, Vec3 planeNormal, Elements taken,
                               float maxSpeed, float snapSpeed, float vibrateLength,
                               bool overrideFocusedCheck) {
    Element* root = getClosestElement(mover, points);
    if (!root) return;

    const std::size_t index = points.indexOf(root);
    // An end of the list has one neighbour, so only the filled slots are passed on. Of five
    // points, root 0 gives point 1 and root 2 gives points 1 and 3.
    std::array<Element*, 2> neighbours{};
    std::size_t count = 0;
    if (index > 0) neighbours[count++] = points[index - 1];
    if (index + 1 < points.size()) neighbours[count++] = points[index + 1];
    dragAlongBranch(mover, root, std::span(neighbours).first(count), planeNormal, taken, maxSpeed, snapSpeed,
                    vibrateLength, overrideFocusedCheck);
}

void Level::dragAlongPointNetwork(Element* mover, const PointGraph& pointsMap, Vec3 planeNormal,
                                  Elements taken, float maxSpeed, float snapSpeed, float vibrateLength,
                                  bool overrideFocusedCheck) {
    if (pointsMap.empty()) return;

    // Dereferencing the result needs at least one entry, hence the return above for an empty map.
    const auto& [root, nodes] = *std::ranges::min_element(pointsMap, {}, [mover](const auto& entry) {
        return glm::distance(mover->position(), entry.first->position());
    });
    dragAlongBranch(mover, root, nodes, planeNormal, taken, maxSpeed, snapSpeed, vibrateLength,
                    overrideFocusedCheck);
}

void Level::dragAlongBranch(Element* mover, Element* root, Elements nodes, Vec3 planeNormal, Elements taken,
                            float maxSpeed, float snapSpeed, float /*vibrateLength*/,
                            bool overrideFocusedCheck) {
    // Settling has to come before the isHandling check, which turns away every Update frame.
    if (snapSpeed != 0 && currentEvent == InteractionEvent::Update && mover != focused) {
        glide(*this, mover, getClosestElement(mover, nodes, root)->position(), snapSpeed);
    }
    if (!Toolkit::isHandling(*this, mover, overrideFocusedCheck)) return;

    Vec3& grab = dragAlongBranch_pointerInitialOffset;
    // Keeps the mover from jumping to the finger. Touched at 1.2 with the mover at 1, the grab is
    // 0.2; a finger at 2.2 with the root at 1 then pulls by 1.
    if (isZero(grab)) grab = pointerDownPositionWorldSpace - mover->position();
    const Vec3 finger = Toolkit::fingerOnPlane(*this, pointerDownPositionWorldSpace, planeNormal);
    const Vec3 pull = finger - (root->position() + grab);
    if (const Element* node = chooseBranch(mover, pull, nodes, taken)) {
        glide(*this, mover, targetOnBranch(mover->position(), root->position(), node->position(), pull),
              maxSpeed);
        addMovementSound(mover, mover->position());
    }

    // The release frame has already moved the mover, so the new parent is the point nearest to its
    // last position.
    if (currentEvent == InteractionEvent::Up) {
        grab = {};
        mover->object()->setParent(getClosestElement(mover, nodes, root)->object());
    }
}

}  // namespace tambrel
