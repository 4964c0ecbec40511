/*
 * Registers with the layout rebuilder while enabled and, when asked to lay out an axis, sets its
 * own rectangle to the minimum or preferred size reported for that axis.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Register(*this);
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unregister(*this);
}

void ContentSizeFitter::SetLayout(int axis) {
    const FitMode mode = fit_[axis & 1];
    RectTransform* rect = RectTransform::Of(this);
    if (mode == FitMode::Unconstrained || !rect) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    const Rect now = rect->rect();
    // A size that already matches is not written again, so repeating a settled layout leaves the
    // transform alone.
    if ((axis == 0 ? now.width : now.height) == size) return;
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
