/*
 * Maintains the object tree, its activation and its world transforms. A transform setter only
 * marks the object and its descendants stale; the next reading recomputes the matrix, parents
 * first. Activation is instead pushed down the tree at once. Moving an object between parents
 * touches both.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/scene.h"

namespace tambrel {
namespace {

// Along an axis of scale zero no point can be told from another, so all map to zero.
Vec3 divideByScale(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = std::abs(scale[axis]) > 1e-12f ? v[axis] / scale[axis] : 0;
    return v;
}

}  // namespace

void Object::setParent(Object* parent, Keep keep) {
    if (parent == parent_) return;
    // A ring of parents would make recursive calls such as `path` endless.
    if (parent && parent->isWithin(this)) {
        throw std::invalid_argument("'" + name + "' cannot become a child of '" + parent->path() + "'");
    }
    // Must be read before relinking, because afterwards the same local values are seen through the
    // new parent.
    const Pose before = pose();
    const Vec3 scaleBefore = lossyScale();

    // `siblings` depends on `parent_`, so the object leaves the old row before the change and
    // joins the new one after it.
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);
    invalidateWorld();
    refreshActivation();

    if (keep == Keep::LocalPose) return;
    setPose(before);
    // With a local scale of 1, `lossyScale` gives the parents' share alone: a former world scale
    // of 6 under a parent of scale 2 becomes a local 3. The rotation must be set by then, as the
    // scale is measured along the object's own axes.
    setLocalScale(Vec3{1});
    setLocalScale(divideByScale(scaleBefore, lossyScale()));
}

void Object::setSiblingIndex(int index) {
    auto& row = siblings();
    std::erase(row, this);
    // The index counts places in the row without this object: in A, B, C, moving A to 1 gives B,
    // A, C. Too large an index means last.
    row.insert(row.begin() + std::clamp(index, 0, static_cast<int>(row.size())), this);
}

bool Object::isWithin(const Object* ancestor) const {
    return this == ancestor || (parent_ && parent_->isWithin(ancestor));
}

Object* Object::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Object* child : children_) {
        if (child->name != first) continue;
        if (slash == std::string_view::npos) return child;
        // A failed search goes on, since a later child of the same name may hold the rest of the
        // path.
        if (Object* found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

void Object::setActive(bool active) {
    activeSelf_ = active;
    refreshActivation();
}

void Object::setLocalPosition(Vec3 position) {
    // Setting the same value again keeps the cached matrix and the version.
    if (position == localPosition_) return;
    localPosition_ = position;
    invalidateWorld();
}

void Object::setLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = rotation;
    invalidateWorld();
}

void Object::setLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    invalidateWorld();
}

Quat Object::rotation() const {
    localToWorld();
    return rotation_;
}

Vec3 Object::lossyScale() const {
    // Taking the rotation out of the world matrix leaves the scale on the diagonal; skew lies off
    // it and is dropped.
    const glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(rotation())) * glm::mat3(localToWorld());
    return {unrotated[0].x, unrotated[1].y, unrotated[2].z};
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

void Object::setRotation(Quat rotation) {
    // The conjugate undoes a rotation only at unit length; normalizing keeps rounding errors from
    // building up.
    setLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation));
}

void Object::setPose(const Pose& pose) {
    setPosition(pose.position);
    setRotation(pose.rotation);
}

const Mat4& Object::localToWorld() const {
    if (worldIsStale_) {
        localToWorld_ = composeTransform(localPosition_, localRotation_, localScale_);
        rotation_ = localRotation_;
        if (parent_) {
            // This call also refreshes the parent's `rotation_`, which the next line reads
            // directly.
            localToWorld_ = parent_->localToWorld() * localToWorld_;
            rotation_ = parent_->rotation_ * rotation_;
        }
        worldIsStale_ = false;
        // Counts recomputations, so several changes between two readings raise it once.
        ++transformVersion_;
    }
    return localToWorld_;
}

Vec3 Object::inverseTransformPoint(Vec3 world) const {
    // Undoes the transforms from the root down, and within each the position, rotation and scale
    // in that order. With position 10 and scale 2, world 14 becomes 2.
    const Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    return divideByScale(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

unsigned Object::transformVersion() const {
    // Brings a pending change into the count first.
    localToWorld();
    return transformVersion_;
}

void Object::adopt(std::unique_ptr<Component> component) {
    // Set before `enlist`, so the scene receives a component that knows its object.
    component->object_ = this;
    components_.push_back(std::move(component));
    scene_->enlist(*components_.back());
}

std::vector<Object*>& Object::siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

void Object::refreshActivation() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Children depend on this object's result alone, so if it is unchanged, nothing below changes
    // either.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (Object* child : children_) child->refreshActivation();
}

void Object::invalidateWorld() {
    // Can stop here because everything below is already stale; `localToWorld` keeps that true by
    // refreshing parents before children.
    if (worldIsStale_) return;
    worldIsStale_ = true;
    for (Object* child : children_) child->invalidateWorld();
}

}  // namespace tambrel
