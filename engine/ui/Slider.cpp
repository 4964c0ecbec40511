/*
 * Keeps a value inside a range, shows it through the anchors of a fill and a handle, and reads it
 * back from the pointer. A press and a drag both go through UpdateDrag, which turns the pointer
 * position into a 0..1 fraction. That fraction passes through SetNormalizedValue to SetValue,
 * where clamping, rounding, redrawing and notification take place.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Slider::Slider(const Slider& other)
    : Selectable(other),
      min_(other.min_),
      max_(other.max_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_),
      direction_(other.direction_),
      fill_(other.fill_),
      handle_(other.handle_),
      listeners_(other.listeners_) {}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Brings the old value into the new range, which may notify: value 1 in 0..1 becomes 0.5 when
    // the maximum drops to 0.5. An unchanged value still needs its visuals moved, as its fraction
    // of the range may differ.
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

void Slider::SetValue(float value, bool notify) {
    // Ordering the bounds lets a range run backwards, such as 10 down to 0.
    float clamped = Mathf::Clamp(value, Mathf::Min(min_, max_), Mathf::Max(min_, max_));
    if (wholeNumbers_) clamped = std::round(clamped);
    // Compared after rounding, so a drag that stays on the same whole number tells listeners
    // nothing.
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    if (!changed || !notify) return;
    listeners_.Invoke(value_);
}

float Slider::normalizedValue() const {
    // A range of zero length has no fraction to compute and reads as the start.
    return min_ == max_ ? 0.0f : Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float value) {
    // In a range from 10 down to 0, 0.25 gives 7.5.
    SetValue(Mathf::Lerp(min_, max_, value));
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

int Slider::AddValueChangedListener(std::function<void(float)> listener) {
    return listeners_.Add(std::move(listener));
}

void Slider::RemoveValueChangedListener(int id) {
    listeners_.Remove(id);
}

int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int axis = Axis();
    if (RectTransform* fill = fill_.Get()) {
        // One edge stays at the start and the other follows the value: 0.3 spans 0..0.3 from left
        // to right and 0.7..1 from right to left.
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        (axis == 0 ? (Reversed() ? min.x : max.x) : (Reversed() ? min.y : max.y)) = Reversed() ? 1 - n : n;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handle_.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        // Both anchors meet at this point on the sliding axis, so the parent's length does not
        // stretch the handle; across it the anchors span the whole parent.
        const float at = Reversed() ? 1 - n : n;
        if (axis == 0)
            min.x = max.x = at;
        else
            min.y = max.y = at;
        handle->SetAnchors(min, max);
    }
}

// The value under the pointer along the handle's (or else the fill's) parent rectangle.
void Slider::UpdateDrag(const PointerEventData& event) {
    // With neither rectangle set, the slider's own is measured, so it still responds.
    const RectTransform* moving = handle_ ? handle_.Get() : fill_.Get();
    const auto* area =
        moving ? dynamic_cast<const RectTransform*>(moving->parent()) : RectTransform::Of(this);
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPoint(*area, event.position, local)) return;
    const Rect r = area->rect();
    const int axis = Axis();
    // In a rectangle from -100 to 100, a pointer at 50 gives 0.75, or 0.25 when reversed.
    float n = axis == 0 ? Mathf::InverseLerp(r.xMin(), r.xMax(), local.x)
                        : Mathf::InverseLerp(r.yMin(), r.yMax(), local.y);
    if (Reversed()) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& event) {
    // The base records the press and selects the slider; then the value jumps to the pointer
    // without waiting for a drag.
    Selectable::OnPointerDown(event);
    if (IsInteractable()) UpdateDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) UpdateDrag(event);
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) {
    // The handle should follow the first small movement, not wait until the pointer has travelled
    // the threshold.
    event.useDragThreshold = false;
}

}  // namespace engine
