/*
 * Scrolls a view's content until one entry is visible. UpdatePos measures how far the entry sticks
 * out and stores a target position, and Update moves the content toward it while isCanMove_ is
 * set. If a needed reference is missing, UpdatePos returns early and leaves the previous target
 * and flag as they were.
 */
#include "ui/focus/FocusScrollViewItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace ui::focus {

void FocusScrollViewItem::Awake() {
    if (!mRect) mRect = engine::RectTransform::Of(this);
    isCanMove_ = false;
}

void FocusScrollViewItem::Start() {
    // mViewRect is filled only together with mView, so a view assigned beforehand needs its
    // rectangle assigned too, or UpdatePos does nothing.
    if (!mView) {
        mView = GetComponentInParent<engine::ScrollRect>();
        if (mView) mViewRect = engine::RectTransform::Of(mView.Get());
    }
    if (!mViewFix) mViewFix = GetComponentInParent<FocusScrollViewFix>();
}

ScrollEdges FocusScrollViewItem::Edges() const {
    ScrollEdges edges = ScrollEdges::Of(mRect.Get());
    // Opposite edges shift by the same amount, which keeps the entry's size.
    if (const FocusScrollViewFix* fix = mViewFix.Get()) {
        const float left = fix->LeftX();
        const float top = fix->TopY();
        edges.left += left;
        edges.right += left;
        edges.top += top;
        edges.bottom += top;
    }
    return edges;
}

float FocusScrollViewItem::LeftX() const { return Edges().left; }
float FocusScrollViewItem::RightX() const { return Edges().right; }
float FocusScrollViewItem::TopY() const { return Edges().top; }
float FocusScrollViewItem::BottomY() const { return Edges().bottom; }

void FocusScrollViewItem::UpdatePos() {
    engine::RectTransform* content = mView ? mView->content() : nullptr;
    if (!mView || !mRect || !content || !mViewRect) return;
    const engine::Vector3 at = content->localPosition();
    const float cx = at.x;
    const float cy = at.y;
    const engine::Rect view = mViewRect->rect();
    const float width = view.width;
    const float height = view.height;
    const engine::Vector2 pivot = content->pivot();
    const ScrollEdges edges = Edges();
    offsetX = 0;
    offsetY = 0;
    if (mView->horizontal()) {
        // With cx = -100, width 400 and pivot 0, the view starts at 100 in content space. An entry
        // with left 60 gives -40, negated to 40, so the content moves right to -60. Left is tested
        // first, so an entry sticking out on both sides is aligned left.
        if (edges.left < -cx - width * pivot.x)
            offsetX = edges.left + cx + width * pivot.x;  // sticks out on the left
        else if (edges.right > width * (1 - pivot.x) - cx)
            offsetX = edges.right + cx - width * (1 - pivot.x);  // on the right
        offsetX = -offsetX;
    }
    if (mView->vertical()) {
        // With cy = 200 and pivot 1, an entry with top -150 gives 50, negated to -50, so the
        // content moves down to 150.
        if (cy - height * (1 - pivot.y) > -edges.top)
            offsetY = edges.top + cy - height * (1 - pivot.y);  // sticks out at the top
        else if (cy + height * pivot.y < -edges.bottom)
            offsetY = edges.bottom + cy + height * pivot.y;  // at the bottom
        offsetY = -offsetY;
    }
    targetPos = at + engine::Vector3{offsetX, offsetY, 0};
    isCanMove_ = true;
}

void FocusScrollViewItem::Update() {
    engine::RectTransform* content = mView ? mView->content() : nullptr;
    if (!isCanMove_ || !content) return;
    content->SetLocalPosition(engine::Vector3::Lerp(content->localPosition(), targetPos, engine::Time::deltaTime() * 8));
}

}  // namespace ui::focus
