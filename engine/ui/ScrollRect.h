#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A view that moves its content inside a viewport by dragging and by the wheel. Past the content's
// edges it rubber-bands back (elastic), stops (clamped) or goes on (unrestricted); after a drag
// it glides on with a velocity that decays by `decelerationRate` each second (inertia). Runs on
// real time. The normalized position is 0 at the left and bottom, 1 at the right and top.
class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    [[nodiscard]] RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The visible area; none: the scroll view's own rectangle.
    [[nodiscard]] RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    [[nodiscard]] bool horizontal() const { return horizontal_; }
    [[nodiscard]] bool vertical() const { return vertical_; }
    void SetDirections(bool horizontal, bool vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
    }
    [[nodiscard]] MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    // Seconds the elastic spring takes to pull the content back.
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // Fraction of the velocity kept after one second.
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    void SetScrollSensitivity(float sensitivity) { scrollSensitivity_ = sensitivity; }

    // Canvas units per second.
    [[nodiscard]] Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    [[nodiscard]] bool dragging() const { return dragging_; }

    [[nodiscard]] Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedOnAxis(position, 0); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedOnAxis(position, 1); }

    // Called with the normalized position whenever the content or the view moved or resized.
    int AddValueChangedListener(std::function<void(Vector2)> listener);
    void RemoveValueChangedListener(int id);

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        [[nodiscard]] Vector2 size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    void UpdateBounds();
    // How far the content must move so that, after moving by `delta`, it fills the view.
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedOnAxis(float value, int axis);
    [[nodiscard]] bool LocalCursor(Vector2 screen, Vector2& local) const;
    void NotifyIfMoved();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Bounds viewBounds_;
    Bounds contentBounds_;
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrevious_ = false;
    ListenerList<Vector2> listeners_;
};

}  // namespace engine
