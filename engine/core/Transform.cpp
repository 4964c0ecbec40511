/*
 * Keeps a transform's local placement and its links to parent and children, and derives world
 * values from them. Placement setters write local values and call MarkChanged, which drops the
 * cached world position and rotation down the subtree; position() fills the cache again on the
 * next read. World setters first convert into the parent's space, then take the same path. Point
 * conversions recurse through the parent chain without the cache.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// One counter is shared by all transforms, so a later change has a larger stamp, whichever
// transform it is on; the first is 1, above the initial 0.
uint64_t NextChangeStamp() {
    static uint64_t stamp = 0;
    return ++stamp;
}

// A zero divisor gives 0 instead of infinity or NaN, so an axis scaled to zero maps back to 0.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

void Transform::MarkChanged() {
    worldCached_ = false;
    changeCount_ = NextChangeStamp();
    // The hook runs after the cache is dropped, so reading position() in it gives the new value;
    // children follow their parent.
    OnPlacementChanged();
    for (Transform* child : children_) child->MarkChanged();
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    MarkChanged();
}

// Scales, then rotates, then moves: with scale 2, no rotation and position x = 1, point x = 3
// becomes 7. UnapplyLocal undoes the steps in reverse, (7 - 1) / 2 = 3.
Vector3 Transform::ApplyLocal(Vector3 point) const {
    return localPosition_ + localRotation_ * Vector3::Scale(localScale_, point);
}

Vector3 Transform::UnapplyLocal(Vector3 point) const {
    Vector3 unrotated = Quaternion::Inverse(localRotation_) * (point - localPosition_);
    return {SafeDivide(unrotated.x, localScale_.x), SafeDivide(unrotated.y, localScale_.y),
            SafeDivide(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const {
    if (!worldCached_) {
        // localPosition_ is a point in the parent's space, so the parent's own TransformPoint
        // carries it to the world.
        worldPosition_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
        worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
        worldCached_ = true;
    }
    return worldPosition_;
}

Quaternion Transform::rotation() const {
    (void)position();  // fills the cache
    return worldRotation_;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
    // One call serves both values, so the subtree is walked once.
    MarkChanged();
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    Vector3 inParent = ApplyLocal(localPoint);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return UnapplyLocal(parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint);
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    // Subtracting the mapped origin cancels the translation: at x = 10 with scale 2, vector 3
    // gives 16 - 10 = 6.
    return TransformPoint(localVector) - TransformPoint(Vector3::Zero());
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    return InverseTransformPoint(worldVector) - InverseTransformPoint(Vector3::Zero());
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Debug::LogError("SetParent: " + ToString() + " cannot become a child of its own descendant " +
                        newParent->ToString());
        return;
    }
    SceneObject* object = sceneObject();
    if (newParent && newParent->sceneObject()->world() != object->world()) {
        Debug::LogError("SetParent: " + ToString() + " and " + newParent->ToString() +
                        " belong to different worlds (a template and a live scene)");
        return;
    }
    // World values must be read while the old parent is still linked.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    DetachFromParent();
    AttachTo(newParent, -1);
    if (keepWorld) {
        localPosition_ = newParent ? newParent->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = newParent ? Quaternion::Inverse(newParent->rotation()) * worldRotation : worldRotation;
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 3 becomes local 2.
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
    }
    MarkChanged();
    OnParentChanged();
    object->world()->OnParentChanged(*object);
}

void Transform::AttachTo(Transform* newParent, int index) {
    parent_ = newParent;
    if (!newParent) return;
    auto& siblings = newParent->children_;
    // An index below 0 or past the end appends, which is how the -1 from SetParent puts it last.
    if (index < 0 || index > static_cast<int>(siblings.size()))
        siblings.push_back(this);
    else
        siblings.insert(siblings.begin() + index, this);
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

Transform* Transform::root() {
    Transform* at = this;
    while (at->parent_) at = at->parent_;
    return at;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("GetChild: index " + std::to_string(index) + " out of range on " + ToString());
        return nullptr;
    }
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after the removal, so the index counts the siblings without this one: moving A to 2
    // in A, B, C gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    OnParentChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this transform, so it counts as its own child; a null ancestor gives
    // false.
    for (const Transform* at = this; at; at = at->parent_)
        if (at == ancestor) return true;
    return false;
}

Transform* Transform::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    // Each name is matched against direct children only. For "Panel/Button", a first Panel without
    // a Button does not end the search; the next child named Panel is tried.
    for (Transform* child : children_) {
        if (child->IsDestroyed() || child->name() != head) continue;
        if (slash == std::string::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::DetachChildren() {
    // SetParent erases from children_, so the loop runs over a copy.
    std::vector<Transform*> children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

}  // namespace engine
