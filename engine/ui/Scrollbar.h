#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A handle that covers `size` of its track and slides along it; `value` (0..1) is where it sits,
// in `numberOfSteps` steps when that is above 1. Dragging moves the handle with the pointer.
class Scrollbar final : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Scrollbar() = default;
    Scrollbar(const Scrollbar& other);

    [[nodiscard]] float value() const { return value_; }
    void SetValue(float value, bool notify = true);
    [[nodiscard]] float size() const { return size_; }
    void SetSize(float size);
    void SetNumberOfSteps(int steps);
    void SetDirection(Direction direction);
    void SetHandleRect(RectTransform* handle);

    int AddValueChangedListener(std::function<void(float)> listener);
    void RemoveValueChangedListener(int id);

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

private:
    [[nodiscard]] int Axis() const;
    [[nodiscard]] bool Reversed() const;
    [[nodiscard]] const RectTransform* Track() const;
    void UpdateVisuals();

    float value_ = 0;
    float size_ = 0.2f;
    int steps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handle_;
    Vector2 grabOffset_;  // pointer minus the handle's centre at the drag's start, track units
    ListenerList<float> listeners_;
};

}  // namespace engine
