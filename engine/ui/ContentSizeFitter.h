#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

// Sizes its own rectangle to what its layout elements ask (a layout group's content, a text's
// preferred size), on each axis it fits, keeping the anchors.
class ContentSizeFitter final : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() { SetReceivesUpdates(false); }
    ContentSizeFitter(const ContentSizeFitter& other) = default;

    [[nodiscard]] FitMode horizontalFit() const { return fit_[0]; }
    [[nodiscard]] FitMode verticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode mode) { fit_[0] = mode; }
    void SetVerticalFit(FitMode mode) { fit_[1] = mode; }

    void SetLayout(int axis) override;
    [[nodiscard]] bool ControlsChildren() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
