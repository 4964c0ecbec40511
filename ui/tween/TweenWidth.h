#pragma once

#include "ui/tween/TweenRectSize.h"

namespace ui {

// Tweens the width of the UI rectangle on its object.
class TweenWidth : public TweenRectSize {
public:
    TweenWidth() : TweenRectSize(engine::RectTransform::Axis::Horizontal) {}
    TweenWidth(const TweenWidth& other) = default;

    static TweenWidth* Begin(engine::RectTransform* rect, float duration, int width);
};

}  // namespace ui
