/*
 * Shows a long list as a grid inside a scroll rect, with live cells only for the rows in or near
 * the view. The content is sized for all the items; UpdateCells turns the view's position into a
 * range of indices, returns cells outside it to the pool, then takes, places and fills cells for
 * the indices newly covered. LateUpdate repeats this after moving a running glide. A live cell is
 * not filled again by scrolling, so data that changes behind it shows only after a refresh.
 */
#include "engine/ui/RecyclingGridView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// Live cells, the pool and a running glide are not copied, so the two views never share a cell.
RecyclingGridView::RecyclingGridView(const RecyclingGridView& other)
    : Behaviour(other),
      scrollRect_(other.scrollRect_),
      template_(other.template_),
      layout_(other.layout_),
      fill_(other.fill_),
      dataCount_(other.dataCount_) {}

void RecyclingGridView::SetLayout(const Layout& layout) {
    layout_ = layout;
    // At least one column, because the row arithmetic divides by it.
    layout_.columns = std::max(1, layout.columns);
    ResizeContent();
    // UpdateCells places only the cells it adds, so those already live are moved here.
    for (auto& [index, cell] : alive_)
        if (cell) Place(*cell, index);
    UpdateCells();
}

int RecyclingGridView::RowCount() const {
    // Rounds up so that a part-filled last row counts: 10 items in 4 columns give 13 / 4 = 3 rows.
    return (dataCount_ + layout_.columns - 1) / layout_.columns;
}

// No spacing follows the last row: 3 rows with a stride of 110 and a spacing of 10 take 320 plus
// the padding.
float RecyclingGridView::ContentHeight() const {
    const int rows = RowCount();
    return layout_.padding.vertical() +
           (rows > 0 ? static_cast<float>(rows) * Stride() - layout_.spacing.y : 0.0f);
}

void RecyclingGridView::SetDataCount(int count) {
    dataCount_ = std::max(0, count);
    ResizeContent();
    for (auto it = alive_.begin(); it != alive_.end();) {
        const int index = it->first;
        // Release erases the entry, so the iterator steps on first. Indices past the new end go
        // before RefreshAll, which would otherwise fill them from data that no longer exists.
        ++it;
        if (index >= dataCount_) Release(index);
    }
    RefreshAll();
    UpdateCells();
}

// The content hangs from the top of the view across its width.
void RecyclingGridView::ResizeContent() {
    RectTransform* content = scrollRect_ ? scrollRect_->content() : nullptr;
    if (!content) return;
    if (content->anchorMin() != Vector2{0, 1} || content->anchorMax() != Vector2{1, 1})
        content->SetAnchors({0, 1}, {1, 1});
    if (content->pivot() != Vector2{0.5f, 1}) content->SetPivot({0.5f, 1});
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, ContentHeight());
}

// Gives the view's top and bottom as distances down from the content's top. With that top at 0 and
// the view's corners at -250 and -650 in content space, the band is 250 to 650.
bool RecyclingGridView::ViewBand(float& top, float& bottom) const {
    RectTransform* content = scrollRect_ ? scrollRect_->content() : nullptr;
    RectTransform* view = scrollRect_ ? scrollRect_->viewport() : nullptr;
    if (!content || !view) return false;
    const auto corners = view->GetWorldCorners();
    const float contentTop = content->rect().yMax();
    top = contentTop - content->InverseTransformPoint(corners[1]).y;
    bottom = contentTop - content->InverseTransformPoint(corners[0]).y;
    return true;
}

void RecyclingGridView::Place(SceneObject& cell, int index) const {
    RectTransform* rect = RectTransform::Of(&cell);
    RectTransform* content = scrollRect_ ? scrollRect_->content() : nullptr;
    if (!rect || !content) return;
    // Items run along the rows: with 3 columns, index 7 lands in row 2, column 1.
    const int row = index / layout_.columns;
    const int column = index % layout_.columns;
    const float rowWidth =
        static_cast<float>(layout_.columns) * (layout_.cellSize.x + layout_.spacing.x) - layout_.spacing.x;
    const float inner = content->rect().width - layout_.padding.horizontal();
    // The row is centred in the width inside the padding. Three cells of 100 with a spacing of 10
    // take 320, so in 340 the first starts 10 past the left padding.
    const float left = layout_.padding.left + (inner - rowWidth) * 0.5f +
                       static_cast<float>(column) * (layout_.cellSize.x + layout_.spacing.x);
    const float top = layout_.padding.top + static_cast<float>(row) * Stride();
    if (rect->anchorMin() != Vector2{0, 1} || rect->anchorMax() != Vector2{0, 1})
        rect->SetAnchors({0, 1}, {0, 1});
    if (rect->sizeDelta() != layout_.cellSize) rect->SetSizeDelta(layout_.cellSize);
    const Vector2 pivot = rect->pivot();
    // The cell hangs from the content's top-left corner, so y runs negative, and the pivot's share
    // of the cell is added to reach its anchored position.
    rect->SetAnchoredPosition(
        {left + layout_.cellSize.x * pivot.x, -top - layout_.cellSize.y * (1 - pivot.y)});
}

// Pooled references are weak, and those whose object was destroyed are dropped on the way. A new
// copy of the template is made only once the pool is empty; null means there is no template or
// content.
SceneObject* RecyclingGridView::TakeCell() {
    while (!pool_.empty()) {
        Ref<SceneObject> cell = pool_.back();
        pool_.pop_back();
        if (cell) {
            cell->SetActive(true);
            return cell.Get();
        }
    }
    RectTransform* content = scrollRect_ ? scrollRect_->content() : nullptr;
    if (!template_ || !content) return nullptr;
    SceneObject* cell = Instantiate(template_.Get(), content);
    cell->SetActive(true);
    return cell;
}

// The cell is deactivated but stays under the content for reuse; a destroyed one merely leaves the
// map.
void RecyclingGridView::Release(int index) {
    auto found = alive_.find(index);
    if (found == alive_.end()) return;
    if (SceneObject* cell = found->second.Get()) {
        cell->SetActive(false);
        pool_.push_back(cell);
    }
    alive_.erase(found);
}

void RecyclingGridView::Fill(SceneObject& cell, int index) {
    for (IRecyclingCell* bound : cell.GetComponentsInChildren<IRecyclingCell>(true)) bound->UpdateCell(index);
    if (fill_) fill_(cell, index);
}

void RecyclingGridView::UpdateCells() {
    float top = 0;
    float bottom = 0;
    if (dataCount_ == 0 || !ViewBand(top, bottom)) {
        while (!alive_.empty()) Release(alive_.begin()->first);
        return;
    }
    const int rows = RowCount();
    const auto rowAt = [&](float distance) {
        return static_cast<int>(std::floor((distance - layout_.padding.top) / Stride()));
    };
    // Clamped because the view can be scrolled past either end of the content, where the row would
    // fall outside the grid.
    const int firstRow = std::clamp(rowAt(top - layout_.margin), 0, rows - 1);
    const int lastRow = std::clamp(rowAt(bottom + layout_.margin), 0, rows - 1);
    const int first = firstRow * layout_.columns;
    // The last row may be part full: with 10 items in 3 columns, rows 1 to 3 cover indices 3 to
    // min(9, 11) = 9.
    const int last = std::min(dataCount_ - 1, (lastRow + 1) * layout_.columns - 1);

    // Cells that left the band (or whose object was destroyed) go first, so the pool can serve.
    for (auto it = alive_.begin(); it != alive_.end();) {
        const int index = it->first;
        const bool gone = !it->second;
        ++it;
        if (gone || index < first || index > last) Release(index);
    }
    for (int index = first; index <= last; ++index) {
        if (alive_.contains(index)) continue;
        SceneObject* cell = TakeCell();
        if (!cell) return;
        // Entered in the map before it is filled, so a fill callback that asks CellAt for this
        // index finds the cell.
        alive_[index] = cell;
        Place(*cell, index);
        Fill(*cell, index);
    }
}

// Gives the scroll position, 1 at the top and 0 at the bottom, that puts the item's pivot at the
// given fraction of the view's height. With content of 1000, a view of 400 and a wanted distance
// of 150, it is 1 - 150 / 600 = 0.75. Nothing is returned when the content fits the view.
std::optional<float> RecyclingGridView::NormalizedFor(int index, float viewportOffset, float itemPivot) const {
    if (!scrollRect_ || dataCount_ == 0) return std::nullopt;
    float top = 0;
    float bottom = 0;
    if (!ViewBand(top, bottom)) return std::nullopt;
    const float viewHeight = bottom - top;
    const int row = std::clamp(index, 0, dataCount_ - 1) / layout_.columns;
    const float hidden = ContentHeight() - viewHeight;
    if (hidden <= 0) return std::nullopt;
    const float wanted = layout_.padding.top + static_cast<float>(row) * Stride() +
                         itemPivot * layout_.cellSize.y - viewportOffset * viewHeight;
    return 1 - Mathf::Clamp(wanted, 0.0f, hidden) / hidden;
}

void RecyclingGridView::ScrollTo(int index, float offset) {
    const std::optional<float> position = NormalizedFor(index, offset, 0);
    if (!position) return;
    // A running glide would overwrite the jump on the next frame, so it is dropped, without a last
    // progress call.
    glide_.reset();
    scrollRect_->StopMovement();
    scrollRect_->SetVerticalNormalizedPosition(*position);
    UpdateCells();
}

// The target is worked out once, at the start, and does not follow later changes of layout or
// count. When false is returned, a glide already running goes on.
bool RecyclingGridView::SmoothScrollTo(int index, float seconds, float viewportOffset, float itemPivot,
                                       std::function<void(float)> onProgress, bool overrideCurrent) {
    if (glide_ && !overrideCurrent) return false;
    const std::optional<float> position = NormalizedFor(index, viewportOffset, itemPivot);
    if (!position) return false;
    scrollRect_->StopMovement();
    glide_ = Glide{.from = scrollRect_->normalizedPosition().y, .to = *position, .seconds = seconds,
                   .onProgress = std::move(onProgress)};
    return true;
}

void RecyclingGridView::StepGlide() {
    if (!glide_) return;
    if (!scrollRect_) {
        glide_.reset();
        return;
    }
    glide_->elapsed += Time::unscaledDeltaTime();
    // A duration of zero or less finishes on the first step, which also avoids dividing by zero.
    const float done = glide_->seconds > 0 ? Mathf::Clamp01(glide_->elapsed / glide_->seconds) : 1.0f;
    scrollRect_->StopMovement();
    scrollRect_->SetVerticalNormalizedPosition(Mathf::Lerp(glide_->from, glide_->to, done));
    // The callback is copied and a finished glide cleared before the call, so the callback may
    // start another glide without destroying the function being run.
    const std::function<void(float)> onProgress = glide_->onProgress;
    if (done >= 1) glide_.reset();
    if (onProgress) onProgress(done);
}

void RecyclingGridView::LateUpdate() {
    // The glide moves first, so the cells are chosen for this frame's scroll position.
    StepGlide();
    UpdateCells();
}

// An index without a live cell is ignored; it is filled when it next enters the band.
void RecyclingGridView::RefreshCell(int index) {
    auto found = alive_.find(index);
    if (found != alive_.end() && found->second) Fill(*found->second, index);
}

void RecyclingGridView::RefreshAll() {
    for (auto& [index, cell] : alive_)
        if (cell) Fill(*cell, index);
}

SceneObject* RecyclingGridView::CellAt(int index) const {
    auto found = alive_.find(index);
    return found == alive_.end() ? nullptr : found->second.Get();
}

}  // namespace engine
