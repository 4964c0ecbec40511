#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/focus/FocusScrollViewFix.h"

namespace ui::focus {

// An entry of a scroll view's content. UpdatePos works out where the content must go for the
// entry to be wholly visible; from then until IsCanMove is cleared the content glides there
// (a fraction of scaled frame time × 8 of the way each frame) and is held there.
class FocusScrollViewItem final : public engine::Behaviour {
public:
    FocusScrollViewItem() = default;
    FocusScrollViewItem(const FocusScrollViewItem& other) = default;

    void UpdatePos();
    // Edges of mRect in its parent's space, shifted by the fix's left and top edges.
    [[nodiscard]] float LeftX() const;
    [[nodiscard]] float RightX() const;
    [[nodiscard]] float TopY() const;
    [[nodiscard]] float BottomY() const;

    [[nodiscard]] bool IsCanMove() const { return isCanMove_; }
    void SetIsCanMove(bool canMove) { isCanMove_ = canMove; }

    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Ref<engine::RectTransform> mRect;      // its own when unset
    engine::Ref<engine::RectTransform> mViewRect;  // the scroll view's own rectangle
    engine::Ref<engine::ScrollRect> mView;         // the nearest scroll view above
    engine::Ref<FocusScrollViewFix> mViewFix;      // the nearest fix above, if any
    float offsetX = 0;
    float offsetY = 0;
    engine::Vector3 targetPos;

private:
    [[nodiscard]] ScrollEdges Edges() const;

    bool isCanMove_ = false;
};

}  // namespace ui::focus
