/*
 * Computes a canvas's scale factor from its camera's pixel size, or from a constant, and writes it
 * into the canvas.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // The small floor keeps the divisions and logarithms in FactorFor finite.
    referenceResolution_ = {Mathf::Max(resolution.x, 1e-3f), Mathf::Max(resolution.y, 1e-3f)};
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
}

float CanvasScaler::FactorFor(Vector2 pixelSize) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScaleFactor_;
    if (pixelSize.x <= 0 || pixelSize.y <= 0) return 1;
    // Blending logarithms treats ratios evenly: with width ratio 4, height ratio 1 and match 0.5,
    // the logs 2 and 0 blend to 1, giving factor 2 rather than the plain average 2.5.
    const float widthLog = std::log2(pixelSize.x / referenceResolution_.x);
    const float heightLog = std::log2(pixelSize.y / referenceResolution_.y);
    return std::exp2(Mathf::LerpUnclamped(widthLog, heightLog, match_));
}

void CanvasScaler::Apply(Canvas& canvas) const {
    const auto camera = canvas.camera();
    if (!camera) {
        // In the screen-size mode there is nothing to measure, so the canvas keeps its present
        // factor.
        if (scaleMode_ == ScaleMode::ConstantPixelSize) canvas.SetScaleFactor(constantScaleFactor_);
        return;
    }
    canvas.SetScaleFactor(FactorFor({camera->pixelWidth(), camera->pixelHeight()}));
}

}  // namespace engine
