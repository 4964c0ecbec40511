/*
 * Moves a content rectangle inside a viewport in response to drags, the wheel, inertia and direct
 * positioning. Positions are judged from two bounds, both in the viewport's local space, which
 * UpdateBounds must refresh before CalculateOffset or normalizedPosition is used. Drag and wheel
 * handlers move the content at once; LateUpdate then applies the spring and the glide, samples the
 * drag velocity and tells the listeners. The velocity is shared between these steps: a drag builds
 * it up, the spring and inertia use it, and a press clears it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// How far the content follows a drag past its edge: less and less, never beyond the view size.
float RubberDelta(float overStretching, float viewSize) {
    // The result grows ever more slowly towards the view size: with a view of 100, a pull of 100
    // past the edge shows as about 35.5.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}

float& Along(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Along(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

// Copies the settings and references only. Velocity, drag state, remembered bounds and listeners
// start fresh in the copy.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_) {}

RectTransform* ScrollRect::viewport() const {
    RectTransform* view = viewport_.Get();
    return view ? view : RectTransform::Of(this);
}

int ScrollRect::AddValueChangedListener(std::function<void(Vector2)> listener) {
    return listeners_.Add(std::move(listener));
}

void ScrollRect::RemoveValueChangedListener(int id) {
    listeners_.Remove(id);
}

// Gives the cursor in the viewport's local space, the same space as the bounds. Returns false and
// leaves `local` untouched when there is no canvas or view.
bool ScrollRect::LocalCursor(Vector2 screen, Vector2& local) const {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    RectTransform* view = viewport();
    if (!canvas || !view) return false;
    const Vector3 point = view->InverseTransformPoint(canvas->ScreenToWorldPoint(screen));
    local = {point.x, point.y};
    return true;
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewport();
    RectTransform* content = content_.Get();
    if (!view) return;
    const Rect viewRect = view->rect();
    viewBounds_ = {viewRect.position(), viewRect.position() + viewRect.size()};
    if (!content) {
        contentBounds_ = {};
        return;
    }
    Vector2 min{Mathf::Infinity, Mathf::Infinity};
    Vector2 max{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    // Taking the extremes of the transformed corners gives an axis-aligned box even if the content
    // is rotated or scaled relative to the view.
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector3 local = view->InverseTransformPoint(corner);
        min = Vector2::Min(min, {local.x, local.y});
        max = Vector2::Max(max, {local.x, local.y});
    }
    // Content smaller than the view counts as view-sized, placed by the content's pivot.
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    const Vector2 excess = viewBounds_.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        // Example: in a view from 0 to 100, content from 40 to 100 with pivot 1 has an excess of
        // 40. Its center moves from 70 to 50 and its size becomes 100, so it exactly fills the
        // view and needs no correction.
        if (Along(excess, axis) <= 0) continue;
        Along(center, axis) -= Along(excess, axis) * (Along(content->pivot(), axis) - 0.5f);
        Along(size, axis) = Along(viewBounds_.size(), axis);
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// The result comes on top of `delta`. For a view from 0 to 100, content that would span 10 to 210
// gives -10, and content that would span -150 to 50 gives 50. Gaps within 0.001 count as none, so
// rounding doesn't start the spring.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const bool moves[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves[axis]) continue;
        const float min = Along(contentBounds_.min, axis) + Along(delta, axis);
        const float max = Along(contentBounds_.max, axis) + Along(delta, axis);
        const float toMin = Along(viewBounds_.min, axis) - min;
        const float toMax = Along(viewBounds_.max, axis) - max;
        if (toMin < -0.001f)
            Along(offset, axis) = toMin;
        else if (toMax > 0.001f)
            Along(offset, axis) = toMax;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    // A locked axis keeps its current value, whatever the caller worked out for it.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        // Later steps in the same frame read the bounds, so they must follow the move.
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Along(contentBounds_.size(), axis) - Along(viewBounds_.size(), axis);
        const float past = Along(viewBounds_.min, axis) - Along(contentBounds_.min, axis);
        // With content of 300 in a view of 100, 200 is hidden; a content edge 50 before the view's
        // gives 0.25. When nothing is hidden there is no range to divide by, so the answer is just
        // 0 or 1.
        Along(result, axis) = hidden <= 0 ? (past > 0 ? 1.0f : 0.0f) : past / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    // Canvases are updated before measuring, so a size changed by that update is counted in the
    // bounds.
    Canvas::ForceUpdateCanvases();
    UpdateBounds();
    const float hidden = Along(contentBounds_.size(), axis) - Along(viewBounds_.size(), axis);
    // The inverse of normalizedPosition: 0.25 of 200 hidden puts the content's minimum 50 before
    // the view's.
    const float wantedMin = Along(viewBounds_.min, axis) - value * hidden;
    Vector3 local = content->localPosition();
    const float moved = (axis == 0 ? local.x : local.y) + wantedMin - Along(contentBounds_.min, axis);
    float& current = axis == 0 ? local.x : local.y;
    if (std::abs(current - moved) > 0.01f) {
        current = moved;
        content->SetLocalPosition(local);
        // Only a real move stops the glide, and only on this axis.
        Along(velocity_, axis) = 0;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
    (void)event;
    velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    if (!LocalCursor(event.position, pointerStart_)) return;
    // Both starting points are kept for the whole drag, and OnDrag works from them.
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!dragging_ || !content_) return;
    Vector2 cursor;
    if (!LocalCursor(event.position, cursor)) return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so the rubber-band reduction
    // isn't fed back into the next step.
    Vector2 position = contentStart_ + (cursor - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // The position now sits at the edge; this lets it out again by the reduced amount. Pulled
        // 100 past the edge of a view of 100, it ends about 35.5 past.
        for (int axis = 0; axis < 2; ++axis)
            if (Along(offset, axis) != 0)
                Along(position, axis) -= RubberDelta(Along(offset, axis), Along(viewBounds_.size(), axis));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    (void)event;
    // The velocity is kept, so LateUpdate can glide on from it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    Vector2 delta = event.scrollDelta;
    delta.y *= -1;  // the wheel turned up shows what is above
    if (vertical_ && !horizontal_) {
        // A view that scrolls one way takes the stronger wheel axis, so a sideways wheel also
        // moves a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may overshoot here; the spring in LateUpdate brings it back.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    scrolling_ = true;
}

// After the frame's drags: spring back past the edges, glide on by inertia, track the drag's
// velocity, and report a moved view.
void ScrollRect::LateUpdate() {
    if (!content_) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    // A held drag overrides spring and glide, and a zero time step is skipped.
    if (!dragging_ && dt > 0 && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
        Vector2 position = content_->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Along(velocity_, axis);
            if (movementType_ == MovementType::Elastic && Along(offset, axis) != 0) {
                // While the wheel is turning the spring is three times slower, so it fights the
                // wheel less.
                const float smoothTime = scrolling_ ? elasticity_ * 3 : elasticity_;
                const float from = Along(position, axis);
                // SmoothDamp also updates `speed`, so the spring continues smoothly over frames
                // and takes over the velocity of a glide that runs past the edge.
                Along(position, axis) = Mathf::SmoothDamp(from, from + Along(offset, axis), speed, smoothTime,
                                                          Mathf::Infinity, dt);
                if (std::abs(speed) < 1) speed = 0;
            } else if (inertia_) {
                // Raising the rate to the time step makes the decay independent of frame rate: at
                // 0.135, a speed of 1000 falls to about 367 after half a second and 135 after one.
                speed *= std::pow(decelerationRate_, dt);
                if (std::abs(speed) < 1) speed = 0;
                Along(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType_ == MovementType::Clamped)
            position += CalculateOffset(position - content_->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // prevPosition_ still holds the last frame's position here, so this must run before
        // NotifyIfMoved overwrites it. The blend evens out jerky input: a step of 0.02 s moves the
        // velocity 20% of the way.
        const Vector2 dragVelocity = (content_->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, dragVelocity, dt * 10);
    }
    NotifyIfMoved();
    scrolling_ = false;
}

void ScrollRect::NotifyIfMoved() {
    const Vector2 position = content_->anchoredPosition();
    const bool moved = !hasPrevious_ || viewBounds_ != prevViewBounds_ ||
                       contentBounds_ != prevContentBounds_ || position != prevPosition_;
    // The new state is stored before the listeners run, so content moved by a listener is seen as
    // a change in the next frame.
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = position;
    const bool first = !hasPrevious_;
    hasPrevious_ = true;
    // The first call only records a starting state, as there is nothing to compare it with.
    if (!moved || first) return;
    const Vector2 value = normalizedPosition();
    listeners_.Invoke(value);
}

}  // namespace engine
