/*
 * Adds bonuses to the scored search and ties focus to scrolling: gaining focus has the entry work
 * out its target and start moving the content, losing it stops the movement. mItem links the two
 * and may stay null, in which case focus works without scrolling.
 */
#include "ui/focus/FocusScrollViewButton.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"

namespace ui::focus {
namespace {

constexpr float kMinDot = 0.45f;
constexpr float kAlignedDot = 0.99f;
constexpr float kSiblingBonus = 1500;  // straight to a plain item beside or under it
constexpr float kSameRowsBonus = 1000;  // straight to a button whose entry shares our entry's parent

}  // namespace

void FocusScrollViewButton::Start() {
    if (!mItem) mItem = GetComponentInParent<FocusScrollViewItem>();
}

FocusItem* FocusScrollViewButton::Search(engine::Vector3 direction, const FocusItemList* candidates) {
    return SearchScored(direction, candidates, kMinDot, [this](FocusItem& candidate, float dot, float) {
        // 0.99 allows about 8 degrees off the direction. The negated test also denies the bonus to
        // a NaN dot.
        if (!(dot > kAlignedDot)) return 0.0f;
        auto* button = dynamic_cast<FocusScrollViewButton*>(&candidate);
        if (!button) return IsSiblingOrChild(candidate) ? kSiblingBonus : 0.0f;
        if (!button->mItem) {
            engine::Debug::LogError("FocusScrollViewButton : " + candidate.sceneObject()->name() + " ViewItem is NULL");
            return 0.0f;
        }
        // Without an entry of its own, ownParent is null and matches only an entry that has no
        // parent.
        const engine::Transform* ownParent = mItem ? mItem->transform()->parent() : nullptr;
        return ownParent == button->mItem->transform()->parent() ? kSameRowsBonus : 0.0f;
    });
}

void FocusScrollViewButton::OnFocused() {
    FocusItem::OnFocused();
    if (mItem) mItem->UpdatePos();
}

void FocusScrollViewButton::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    if (mItem) mItem->SetIsCanMove(false);
}

}  // namespace ui::focus
