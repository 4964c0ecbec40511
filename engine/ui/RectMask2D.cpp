/*
 * Supplies the world bounds a mask cuts to and a material that carries such bounds to the clip
 * shader.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Takes the smallest upright box round the four corners, so a rotated mask cuts wider than its
// shape: a 2 by 2 square turned 45 degrees gives about 2.83 by 2.83.
Rect RectMask2D::WorldClipRect() const {
    const RectTransform* rect = RectTransform::Of(this);
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Only the latest material is kept; asking in turn for two different rectangles creates one each
// time.
std::shared_ptr<Material> RectMask2D::ClipMaterial(const Rect& worldRect) {
    const Vector4 bounds{worldRect.xMin(), worldRect.yMin(), worldRect.xMax(), worldRect.yMax()};
    if (!material_ || material_->GetVector(Material::kClipRect) != bounds) {
        // A fresh material per change: the last frame's draw list may still hold the old one.
        material_ = Material::Create("UI/Clip", "RectMask2D");
        material_->SetVector(Material::kClipRect, bounds);
    }
    return material_;
}

}  // namespace engine
