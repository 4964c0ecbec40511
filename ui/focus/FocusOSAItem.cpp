/*
 * Asks the grid to scroll twice per focus, at once and one frame later through a routine. Both
 * requests read index when they run, so a cell rebound in between scrolls to its new index.
 */
#include "ui/focus/FocusOSAItem.h"

namespace {

constexpr float kScrollSeconds = 0.15f;
constexpr float kViewportOffset = 0.5f;  // the middle of the view
constexpr float kItemPivot = 0;          // the cell's top

}  // namespace

void FocusOSAItem::Start() {
    if (!scroller) scroller = GetComponentInParent<engine::RecyclingGridView>();
}

void FocusOSAItem::OnFocused() {
    ScrollToIndex();
    StartRoutine(ScrollAgainNextFrame());
}

void FocusOSAItem::ScrollToIndex() {
    if (scroller) scroller->SmoothScrollTo(index, kScrollSeconds, kViewportOffset, kItemPivot);
}

engine::Routine FocusOSAItem::ScrollAgainNextFrame() {
    co_await engine::WaitFrames{1};
    ScrollToIndex();
}
