/*
 * Measures and places the children of a row or column, one axis per call. SizesOf gives a child's
 * sizes, Input combines them into the group's own, and SetLayout shares out the group's current
 * rectangle. Along the main axis sizes add up; across it the largest child decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// On an axis the group does not control, the child's size delta serves as both min and preferred.
// Forced expansion still raises its flexible size to at least 1, so such a child gets a larger
// slot without being resized.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, int axis) const {
    ChildSizes sizes;
    if (Controls(axis)) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        sizes.min = sizes.preferred = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    }
    if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutGroup::AxisInput HorizontalOrVerticalLayoutGroup::Input(int axis) const {
    const float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    AxisInput total{padding, padding, 0};
    const std::vector<RectTransform*> children = RectChildren();
    for (const RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (Across(axis)) {
            total.min = std::max(total.min, sizes.min + padding);
            total.preferred = std::max(total.preferred, sizes.preferred + padding);
            total.flexible = std::max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + spacing_;
            total.preferred += sizes.preferred + spacing_;
            total.flexible += sizes.flexible;
        }
    }
    // The loop added a gap after every child, one too many: three children of 50 with spacing 10
    // give 180 - 10 = 170. An empty group added none and stays at its padding.
    if (!Across(axis) && !children.empty()) {
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    // A child may report a preferred size below its min; the total must not, as SetLayout
    // interpolates between the two.
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const Rect own = rectTransform().rect();
    const float size = axis == 0 ? own.width : own.height;
    const float alignment = AlignmentOnAxis(axis);
    const std::vector<RectTransform*> children = RectChildren();
    // An uncontrolled child keeps its size and is aligned within its slot: a child of 60 in a slot
    // of 100 at alignment 0.5 moves by 20.
    const auto place = [&](RectTransform& child, float position, float childSize) {
        if (Controls(axis)) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            const float own = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
            SetChildAlongAxis(child, axis, position + (childSize - own) * alignment);
        }
    };

    if (Across(axis)) {
        const float inner = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* child : children) {
            const ChildSizes sizes = SizesOf(*child, axis);
            // A flexible child fills the inner room, any other stops at its preferred size: with
            // 180 inside, a preferred 80 stays 80. The min wins even when it overflows.
            const float required =
                Mathf::Clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            place(*child, StartOffset(axis, required), required);
        }
        return;
    }

    const AxisInput total = Input(axis);
    float position = axis == 0 ? padding().left : padding().top;
    float flexibleShare = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // The total includes padding, but StartOffset is given the content size alone, as in the
        // branch above.
        const float padded = axis == 0 ? padding().horizontal() : padding().vertical();
        if (total.flexible == 0)
            position = StartOffset(axis, total.preferred - padded);
        else
            flexibleShare = surplus / total.flexible;
    }
    // How far the children grow from min to preferred: a size of 150 between totals of 100 and 200
    // gives 0.5. Equal totals would divide by zero, so they give 0 and the children take their
    // min, which is then also the preferred total.
    const float minToPreferred = total.min != total.preferred
                                     ? Mathf::Clamp01((size - total.min) / (total.preferred - total.min))
                                     : 0.0f;
    for (RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        // The flexible part counts only when room is left beyond the preferred total: a surplus of
        // 90 over flexible sizes 1 and 2 adds 30 and 60.
        const float childSize =
            Mathf::Lerp(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexibleShare;
        place(*child, position, childSize);
        position += childSize + spacing_;
    }
}

}  // namespace engine
