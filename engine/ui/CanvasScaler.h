#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;

// Sets the scale factor of the root canvas on its object. With a constant pixel size the factor
// is fixed; scaling with the screen size blends, on a logarithmic scale, the width ratio and the
// height ratio of the output to the reference resolution by `matchWidthOrHeight` (0: width only,
// 1: height only), so a layout made at the reference resolution keeps its proportions.
class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    CanvasScaler() { SetReceivesUpdates(false); }
    CanvasScaler(const CanvasScaler& other) = default;

    [[nodiscard]] ScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    [[nodiscard]] Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    [[nodiscard]] float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    [[nodiscard]] float scaleFactor() const { return constantScaleFactor_; }
    void SetScaleFactor(float factor) { constantScaleFactor_ = factor; }

    // The factor for an output of `pixelSize`.
    [[nodiscard]] float FactorFor(Vector2 pixelSize) const;
    // Writes the factor into the canvas (called by the canvas as it places itself).
    void Apply(Canvas& canvas) const;

private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{800, 600};
    float match_ = 0;
    float constantScaleFactor_ = 1;
};

}  // namespace engine
