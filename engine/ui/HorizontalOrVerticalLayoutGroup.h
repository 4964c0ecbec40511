#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays the children out in one row or one column with `spacing` between them. Along the main
// axis each child gets between its min and preferred size as the room allows, then its share of
// any room left by its flexible size; across, it fills the room up to what it may take. Child
// sizes are set only on the axes the group controls; otherwise the child keeps its own size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    [[nodiscard]] float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    void SetChildControlSize(bool width, bool height) {
        controlWidth_ = width;
        controlHeight_ = height;
    }
    void SetChildForceExpand(bool width, bool height) {
        expandWidth_ = width;
        expandHeight_ = height;
    }

    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

    [[nodiscard]] AxisInput Input(int axis) const override;

private:
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    [[nodiscard]] ChildSizes SizesOf(const RectTransform& child, int axis) const;
    [[nodiscard]] bool Controls(int axis) const { return axis == 0 ? controlWidth_ : controlHeight_; }
    [[nodiscard]] bool Expands(int axis) const { return axis == 0 ? expandWidth_ : expandHeight_; }
    [[nodiscard]] bool Across(int axis) const { return vertical_ != (axis == 1); }

    bool vertical_;
    float spacing_ = 0;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup& other) = default;
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    VerticalLayoutGroup(const VerticalLayoutGroup& other) = default;
};

}  // namespace engine
