/*
 * Converts a value in 0..1 and a handle size into anchors on the handle, and converts a drag back
 * into a value. The setters that affect layout lead to UpdateVisuals, the one place where the
 * handle is moved. Dragging goes through SetValue as well, so stepping and notification work as
 * they do for a call from code. OnDrag relies on the grab offset that OnBeginDrag stored.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// The grab offset is left at its default: a drag in progress does not carry over to the copy.
Scrollbar::Scrollbar(const Scrollbar& other)
    : Selectable(other),
      value_(other.value_),
      size_(other.size_),
      steps_(other.steps_),
      direction_(other.direction_),
      handle_(other.handle_),
      listeners_(other.listeners_) {}

void Scrollbar::SetValue(float value, bool notify) {
    float clamped = Mathf::Clamp01(value);
    // Snaps to evenly spaced stops: with 5 steps, 0.6 * 4 = 2.4 rounds to 2 and gives 0.5. One
    // step would divide by zero, so it counts as continuous, like 0.
    if (steps_ > 1)
        clamped = std::round(clamped * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Runs before the listeners, so they find the handle already in its new place.
    UpdateVisuals();
    if (!changed || !notify) return;
    listeners_.Invoke(value_);
}

void Scrollbar::SetSize(float size) {
    size_ = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    steps_ = steps;
    // Snaps the stored value to the new steps; listeners hear of it if that moves it.
    SetValue(value_);
}

void Scrollbar::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

int Scrollbar::AddValueChangedListener(std::function<void(float)> listener) {
    return listeners_.Add(std::move(listener));
}

void Scrollbar::RemoveValueChangedListener(int id) {
    listeners_.Remove(id);
}

int Scrollbar::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

const RectTransform* Scrollbar::Track() const {
    return handle_ ? dynamic_cast<const RectTransform*>(handle_->parent()) : nullptr;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handle_.Get();
    if (!handle) return;
    // Value 0.5 with size 0.2 starts at 0.4 and covers 0.4..0.6. Reversed, value 0 starts at 0.8,
    // against the far end.
    float start = value_ * (1 - size_);
    if (Reversed()) start = 1 - start - size_;
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    if (Axis() == 0) {
        min.x = start;
        max.x = start + size_;
    } else {
        min.y = start;
        max.y = start + size_;
    }
    handle->SetAnchors(min, max);
}

// The grab is measured where the press was, before the drag threshold was crossed.
void Scrollbar::OnBeginDrag(PointerEventData& event) {
    const RectTransform* track = Track();
    Vector2 local;
    if (!track || !IsInteractable() ||
        !RectTransformUtility::ScreenPointToLocalPoint(*track, event.pressPosition, local))
        return;
    const Vector2 own = handle_->rect().center();
    // Goes through world space, because the handle's local coordinates differ from the track's, in
    // which the pointer was measured.
    const Vector3 center = track->InverseTransformPoint(handle_->TransformPoint({own.x, own.y, 0}));
    grabOffset_ = local - Vector2{center.x, center.y};
}

void Scrollbar::OnDrag(PointerEventData& event) {
    const RectTransform* track = Track();
    Vector2 local;
    if (!track || !IsInteractable() ||
        !RectTransformUtility::ScreenPointToLocalPoint(*track, event.position, local))
        return;
    const Rect r = track->rect();
    const Vector2 center = local - grabOffset_;
    const int axis = Axis();
    const float length = axis == 0 ? r.width : r.height;
    const float room = length * (1 - size_);
    // A handle as long as its track cannot move, and the division below would be by zero.
    if (room <= 0) return;
    // On a track 200 long with size 0.2, room is 160; a centre 100 from the edge gives (100 - 20)
    // / 160 = 0.5. Results outside 0..1 are clamped by SetValue.
    const float along = (axis == 0 ? center.x - r.xMin() : center.y - r.yMin()) - length * size_ * 0.5f;
    float position = along / room;
    if (Reversed()) position = 1 - position;
    SetValue(position);
}

}  // namespace engine
