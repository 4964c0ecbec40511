#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class RectTransform;

// Space kept free inside a rectangle's edges, canvas units.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    [[nodiscard]] float horizontal() const { return left + right; }
    [[nodiscard]] float vertical() const { return top + bottom; }
};

// Base of the layout groups: places the active children of its object (those not ignoring
// layout) inside its rectangle less the padding, aligned by `childAlignment`, and reports the
// room they need as a layout element. Children are anchored to the top-left by the group.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    [[nodiscard]] const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    [[nodiscard]] TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    [[nodiscard]] float MinSize(int axis) const override { return Input(axis).min; }
    [[nodiscard]] float PreferredSize(int axis) const override { return Input(axis).preferred; }
    [[nodiscard]] float FlexibleSize(int axis) const override { return Input(axis).flexible; }
    [[nodiscard]] bool ControlsChildren() const override { return true; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    LayoutGroup() { SetReceivesUpdates(false); }
    LayoutGroup(const LayoutGroup& other);

    struct AxisInput {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    // What the children need along an axis, padding included.
    [[nodiscard]] virtual AxisInput Input(int axis) const = 0;

    [[nodiscard]] RectTransform& rectTransform() const;
    [[nodiscard]] std::vector<RectTransform*> RectChildren() const;
    // Fraction of the spare room put before the children (0 start, 0.5 centre, 1 end).
    [[nodiscard]] float AlignmentOnAxis(int axis) const;
    // Start of a block of `requiredSpace` (without padding) aligned in the rectangle.
    [[nodiscard]] float StartOffset(int axis, float requiredSpace) const;
    // Places a child `position` from the start edge (left, or top) with `size` along the axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    // Same, keeping the child's own size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
