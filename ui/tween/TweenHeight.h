#pragma once

#include "ui/tween/TweenRectSize.h"

namespace ui {

// Tweens the height of the UI rectangle on its object.
class TweenHeight : public TweenRectSize {
public:
    TweenHeight() : TweenRectSize(engine::RectTransform::Axis::Vertical) {}
    TweenHeight(const TweenHeight& other) = default;

    static TweenHeight* Begin(engine::RectTransform* rect, float duration, int height);
};

}  // namespace ui
