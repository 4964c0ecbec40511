#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum picked by pressing or dragging along the slider. The
// fill rectangle stretches from the start to the value; the handle sits at the value. Both are
// placed through their anchors inside their parents.
class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider& other);

    [[nodiscard]] float minValue() const { return min_; }
    [[nodiscard]] float maxValue() const { return max_; }
    void SetRange(float min, float max);
    [[nodiscard]] bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    [[nodiscard]] float value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); listeners hear a change when `notify`.
    void SetValue(float value, bool notify = true);
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float value);
    [[nodiscard]] Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    int AddValueChangedListener(std::function<void(float)> listener);
    void RemoveValueChangedListener(int id);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;

private:
    [[nodiscard]] int Axis() const;
    [[nodiscard]] bool Reversed() const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& event);

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    ListenerList<float> listeners_;
};

}  // namespace engine
