#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

namespace RectTransformUtility {
// The point of `rect`'s own space under a screen pixel, through the camera of its canvas;
// false when the rectangle is on no canvas.
bool ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screen, Vector2& local);
}  // namespace RectTransformUtility

}  // namespace engine
