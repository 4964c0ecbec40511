/*
 * Turns a rectangle's position, size and pivot into its four edges. The container's accessors
 * recompute them on each call, so they follow a row that moves or changes size.
 */
#include "ui/focus/FocusScrollViewFix.h"

namespace ui::focus {

// At y = 100 with height 40 and pivot 0.5, top is 120 and bottom 80. A null rectangle gives four
// zeros.
ScrollEdges ScrollEdges::Of(const engine::RectTransform* rect) {
    if (!rect) return {};
    const engine::Vector3 at = rect->localPosition();
    const engine::Vector2 size = rect->sizeDelta();
    const engine::Vector2 pivot = rect->pivot();
    return {.left = at.x - size.x * pivot.x,
            .right = at.x + size.x * (1 - pivot.x),
            .top = at.y + size.y * (1 - pivot.y),
            .bottom = at.y - size.y * pivot.y};
}

void FocusScrollViewFix::Awake() {
    if (!mRect) mRect = engine::RectTransform::Of(this);
}

float FocusScrollViewFix::LeftX() const { return ScrollEdges::Of(mRect.Get()).left; }
float FocusScrollViewFix::RightX() const { return ScrollEdges::Of(mRect.Get()).right; }
float FocusScrollViewFix::TopY() const { return ScrollEdges::Of(mRect.Get()).top; }
float FocusScrollViewFix::BottomY() const { return ScrollEdges::Of(mRect.Get()).bottom; }

}  // namespace ui::focus
