/*
 * Collapses the anchors onto one point before sizing, so the size delta becomes the full size.
 */
#include "ui/effects/RawImagePot.h"

#include "engine/ui/RectTransform.h"

namespace ui {

void RawImagePot::SetOriginSize() {
    engine::RectTransform* rect = rectTransform();
    if (!rect) return;
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(OriginSize);
}

}  // namespace ui
