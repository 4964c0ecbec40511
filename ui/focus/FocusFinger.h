#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "foundation/base/Singleton.h"
#include "ui/focus/FocusItem.h"

// The pointer that shows where the focus is: it follows the item handed to it, gliding (a
// fraction of unscaled frame time × 15 of the way each frame) or, when the item's UseLerpEffect
// is clear, jumping there once.
class FocusFinger final : public foundation::Singleton<FocusFinger> {
public:
    FocusFinger() = default;
    FocusFinger(const FocusFinger& other) = default;

    // Activates its object when inactive and follows `item`.
    void SetData(ui::focus::FocusItem* item);
    // Places the graphic at (pos.x, pos.y, 0) in world space.
    void SetPositionDir(engine::Vector2 pos);

    void Update() override;

    engine::Ref<engine::RectTransform> traContent;  // the pointer graphic

private:
    engine::Ref<ui::focus::FocusItem> _item;
};
