/*
 * Derives a rectangle from anchors, pivot and size delta, and keeps the transform's local position
 * and the children in step with it. The anchored position is not stored: it is worked out from the
 * local position and the parent's rectangle. Setters therefore go through Change, which notes the
 * anchored positions, applies the edit, and then calls Place and Resized to restore them against
 * the new rectangle. Resized carries the change down the tree and tells the size listeners.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

// The listeners are left out, so a copy does not call back whoever watches the original.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      lastRect_(other.lastRect_) {}

RectTransform* RectTransform::Of(const SceneObject* object) {
    return object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
}

RectTransform* RectTransform::Of(const Component* component) {
    return component ? Of(component->sceneObject()) : nullptr;
}

Rect RectTransform::ParentRect() const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect ? parentRect->rect() : Rect{};
}

// The share of the parent between the anchors plus the size delta: a parent 200 wide with anchors
// 0 and 1 and a delta of -20 gives 180.
Vector2 RectTransform::SizeIn(const Rect& parentRect) const {
    return Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

// The reference lies between the anchors at the pivot's fraction. For a parent spanning -100 to
// 100, anchors 0 and 1 and a pivot of 0.25, it is at -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReferenceIn(const Rect& parentRect) const {
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parentRect.position() + Vector2::Scale(parentRect.size(), anchor);
}

Vector2 RectTransform::AnchoredPositionIn(const Rect& parentRect) const {
    const Vector3 local = localPosition();
    return Vector2{local.x, local.y} - AnchorReferenceIn(parentRect);
}

Vector2 RectTransform::anchoredPosition() const {
    return AnchoredPositionIn(ParentRect());
}

// Worked out afresh on each call, climbing through the parents' rectangles, so it is right even
// while lastRect_ still holds the former one.
Rect RectTransform::rect() const {
    const Vector2 size = SizeIn(ParentRect());
    return {-Vector2::Scale(pivot_, size), size};
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    Change([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Change([&] { anchorMax_ = anchor; });
}

// Both anchors go into one Change, so children and listeners never see a half-set pair.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Change([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 pivot) {
    Change([&] { pivot_ = pivot; });
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Place(position);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    Change([&] { sizeDelta_ = sizeDelta; });
}

// Moving one corner keeps the other: the size and the anchored position change together.
void RectTransform::SetOffsetMin(Vector2 offset) {
    // With a pivot of 0.5, moving the offset from 10 to 30 is a shift of 20: the position gains 10
    // and the size delta loses 20, which leaves the maximum corner in place. The target position
    // is read first and applied last, because Change restores the old one.
    const Vector2 shift = offset - offsetMin();
    const Vector2 position = anchoredPosition() + Vector2::Scale(shift, Vector2::One() - pivot_);
    Change([&] { sizeDelta_ = sizeDelta_ - shift; });
    Place(position);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 shift = offset - offsetMax();
    const Vector2 position = anchoredPosition() + Vector2::Scale(shift, pivot_);
    Change([&] { sizeDelta_ = sizeDelta_ + shift; });
    Place(position);
}

// Solves SizeIn for the delta: a size of 150 in a parent 200 wide with anchors 0 and 1 needs -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentRect().size();
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal)
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromMax = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromMax ? 1.0f : 0.0f;
    Vector2 min = anchorMin_;
    Vector2 max = anchorMax_;
    Vector2 delta = sizeDelta_;
    Vector2 position = anchoredPosition();
    const float pivotAlong = horizontal ? pivot_.x : pivot_.y;
    // Distance from the edge to the pivot, negative when measured from the right or top. An inset
    // of 10 from the right with size 100 and pivot 0.5 gives -10 - 50 = -60.
    const float along = fromMax ? -inset - size * (1 - pivotAlong) : inset + size * pivotAlong;
    if (horizontal) {
        min.x = max.x = anchor;
        delta.x = size;
        position.x = along;
    } else {
        min.y = max.y = anchor;
        delta.y = size;
        position.y = along;
    }
    Change([&] {
        anchorMin_ = min;
        anchorMax_ = max;
        sizeDelta_ = delta;
    });
    Place(position);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

// The point's local z is ignored and points exactly on an edge count as inside.
bool RectTransform::ContainsWorldPoint(Vector3 world) const {
    const Vector3 local = InverseTransformPoint(world);
    const Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

int RectTransform::AddSizeChangedListener(std::function<void()> listener) {
    return listeners_.Add(std::move(listener));
}

void RectTransform::RemoveSizeChangedListener(int id) {
    listeners_.Remove(id);
}

// The result runs parallel to children(); a child without a rectangle gets a zero entry so that
// the indices still match in Resized.
std::vector<Vector2> RectTransform::ChildAnchoredPositions(const Rect& ownRect) const {
    std::vector<Vector2> positions;
    positions.reserve(children().size());
    for (Transform* child : children()) {
        const auto* childRect = dynamic_cast<const RectTransform*>(child);
        positions.push_back(childRect ? childRect->AnchoredPositionIn(ownRect) : Vector2::Zero());
    }
    return positions;
}

// Keeps z, and skips the write when the position is already right.
void RectTransform::Place(Vector2 anchoredPosition) {
    const Vector2 local = AnchorReferenceIn(ParentRect()) + anchoredPosition;
    const Vector3 position{local.x, local.y, localPosition().z};
    if (position != localPosition()) SetLocalPosition(position);
}

void RectTransform::Change(const std::function<void()>& edit) {
    // Both are read before the edit, since they follow from the settings about to change. The
    // children are measured against lastRect_, the rectangle they were last placed in.
    const Vector2 position = anchoredPosition();
    const std::vector<Vector2> childPositions = ChildAnchoredPositions(lastRect_);
    edit();
    Place(position);
    Resized(childPositions);
}

// Children are placed parent first, so each measures against its parent's final rectangle.
// Listeners run last and may resize other elements (a layout reacting to its content).
void RectTransform::Resized(const std::vector<Vector2>& childPositions) {
    const Rect now = rect();
    if (now == lastRect_) return;
    // A new pivot shifts the rectangle without resizing it: the children are placed again but no
    // listener is called.
    const bool sizeChanged = now.size() != lastRect_.size();
    // Stored before children and listeners run, so a change made by a listener is compared with
    // the new rectangle.
    lastRect_ = now;
    const std::vector<Transform*> children = this->children();
    for (size_t i = 0; i < children.size() && i < childPositions.size(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(children[i]);
        if (!child) continue;
        const std::vector<Vector2> grandChildren = child->ChildAnchoredPositions(child->lastRect_);
        // In a parent growing from 200 to 300 wide about a central pivot, a child anchored to the
        // right edge at -20 moves from 80 to 130.
        child->Place(childPositions[i]);
        child->Resized(grandChildren);
    }
    if (!sizeChanged) return;
    listeners_.Invoke();
}

// The size may follow from the new parent, so the children are placed again; the element's own
// local position is left as it is.
void RectTransform::OnParentChanged() {
    Resized(ChildAnchoredPositions(lastRect_));
}

}  // namespace engine
