#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

// What an element asks of a layout along one axis (0 horizontal, 1 vertical): the least it
// needs, what it would like, and how much of the spare room it takes relative to its siblings.
// A negative value means the element says nothing on that point.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    [[nodiscard]] virtual float MinSize(int axis) const = 0;
    [[nodiscard]] virtual float PreferredSize(int axis) const = 0;
    [[nodiscard]] virtual float FlexibleSize(int axis) const = 0;
};

// Something that sets rectangles: layout groups set their children, size fitters their own.
// Every axis-0 pass of a layout tree runs before its axis-1 pass, parents before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
    // True for a controller that sets its children (a layout group).
    [[nodiscard]] virtual bool ControlsChildren() const = 0;
};

// Sizes given by hand; they win over what other components of the object say.
class LayoutElement final : public Behaviour, public ILayoutElement {
public:
    LayoutElement() { SetReceivesUpdates(false); }
    LayoutElement(const LayoutElement& other) = default;

    [[nodiscard]] bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
    void SetMinSize(int axis, float size) { min_[axis & 1] = size; }
    void SetPreferredSize(int axis, float size) { preferred_[axis & 1] = size; }
    void SetFlexibleSize(int axis, float size) { flexible_[axis & 1] = size; }

    [[nodiscard]] float MinSize(int axis) const override { return min_[axis & 1]; }
    [[nodiscard]] float PreferredSize(int axis) const override { return preferred_[axis & 1]; }
    [[nodiscard]] float FlexibleSize(int axis) const override { return flexible_[axis & 1]; }

private:
    bool ignoreLayout_ = false;
    float min_[2] = {-1, -1};
    float preferred_[2] = {-1, -1};
    float flexible_[2] = {-1, -1};
};

// The sizes an object's layout elements give, as a layout reads them: a LayoutElement's own
// value first, else the largest of the others, else 0; preferred is never below min.
namespace LayoutUtility {
[[nodiscard]] float GetMinSize(const RectTransform& rect, int axis);
[[nodiscard]] float GetPreferredSize(const RectTransform& rect, int axis);
[[nodiscard]] float GetFlexibleSize(const RectTransform& rect, int axis);
// Whether a layout group skips the object.
[[nodiscard]] bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace engine
