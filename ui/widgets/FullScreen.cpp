/*
 * Sizes and places a panel over the game area, or up to the safe area on chosen sides. Fit works
 * out the four edges in the game area's own coordinates, then carries the centre and size over to
 * the panel, whose parent may be placed or scaled differently.
 */
#include "ui/widgets/FullScreen.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "ui/widgets/ScreenFit.h"

namespace ui {

void FullScreen::OnEnable() {
    if (engine::RectTransform* own = engine::RectTransform::Of(this))
        sizeListener_ = own->AddSizeChangedListener([this] { Fit(); });
    Fit();
}

void FullScreen::OnDisable() {
    if (engine::RectTransform* own = engine::RectTransform::Of(this); own && sizeListener_)
        own->RemoveSizeChangedListener(sizeListener_);
    sizeListener_ = 0;
}

void FullScreen::Fit() {
    ScreenFit* fit = ScreenFit::Ins();
    engine::RectTransform* panel = engine::RectTransform::Of(this);
    if (!fit || !fit->GameArea || !panel || !panel->parent() || fitting_) return;
    fitting_ = true;  // setting the size below tells the size listener again
    engine::RectTransform* area = fit->GameArea.Get();
    const engine::Rect game = area->rect();
    float left = game.xMin(), right = game.xMax(), bottom = game.yMin(), top = game.yMax();
    if (engine::RectTransform* safe = fit->SafeArea.Get()) {
        const engine::Vector3 scale = safe->localScale();
        // ScreenFit may shrink the safe area by its local scale, so the size it covers is rect
        // times scale: 1152 wide at 0.9375 covers 1080.
        const engine::Vector2 size{safe->rect().width * scale.x, safe->rect().height * scale.y};
        // ScreenFit sets this position to the safe rectangle's centre in game area coordinates, so
        // it can be mixed with the game edges.
        const engine::Vector2 centre = safe->anchoredPosition();
        if (!ExtendToLeft) left = centre.x - size.x / 2;
        if (!ExtendToRight) right = centre.x + size.x / 2;
        if (!ExtendToBottom) bottom = centre.y - size.y / 2;
        if (!ExtendToTop) top = centre.y + size.y / 2;
    }
    const engine::Vector3 centre{(left + right) / 2, (bottom + top) / 2, 0};
    const engine::Vector3 inParent = panel->parent()->InverseTransformPoint(area->TransformPoint(centre));
    panel->SetLocalPosition({inParent.x, inParent.y, panel->localPosition().z});
    // A vector conversion leaves out position; a turned or mirrored panel can give negative parts,
    // hence the abs below.
    const engine::Vector3 size = panel->InverseTransformVector(area->TransformVector({right - left, top - bottom, 0}));
    panel->SetSizeDelta({std::abs(size.x), std::abs(size.y)});
    fitting_ = false;
}

}  // namespace ui
