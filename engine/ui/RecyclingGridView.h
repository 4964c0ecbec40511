#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// A component of a cell (at or under the cell's object) that is told the data index whenever the
// view binds the cell to an item, before the fill callback runs.
class IRecyclingCell {
public:
    virtual ~IRecyclingCell() = default;
    virtual void UpdateCell(int index) = 0;
};

// A vertically scrolling list or grid of `dataCount` items of which only the cells in view (plus
// a margin) exist. Cells are made from a template under the scroll view's content, and go back to
// a pool when they leave the view; a cell taken for an index is filled by the fill callback once,
// until it leaves the view or is refreshed. The content's height follows the data count.
//
//   auto* grid = view->AddComponent<RecyclingGridView>();
//   grid->SetScrollRect(scroll);
//   grid->SetCellTemplate(cellTemplate);
//   grid->SetLayout({.cellSize = {200, 200}, .spacing = {20, 20}, .columns = 5});
//   grid->SetFillCell([](SceneObject& cell, int index) { ... });
//   grid->SetDataCount(400);
class RecyclingGridView final : public Behaviour {
public:
    // Where the cells go. Kept.
    struct Layout {
        Vector2 cellSize{100, 100};  // canvas units
        Vector2 spacing{0, 0};
        int columns = 1;  // 1: a list
        RectOffset padding{};
        float margin = 100;  // canvas units kept alive beyond each edge of the view
    };

    RecyclingGridView() = default;
    RecyclingGridView(const RecyclingGridView& other);

    void SetScrollRect(ScrollRect* scrollRect) { scrollRect_ = scrollRect; }
    // An inactive template object with a RectTransform; cells are copies of it.
    void SetCellTemplate(const SceneObject* cellTemplate) { template_ = cellTemplate; }
    void SetLayout(const Layout& layout);
    [[nodiscard]] const Layout& layout() const { return layout_; }
    void SetFillCell(std::function<void(SceneObject& cell, int index)> fill) { fill_ = std::move(fill); }

    [[nodiscard]] int dataCount() const { return dataCount_; }
    // Sets the number of items; every cell in view is filled again.
    void SetDataCount(int count);
    // Scrolls so that the row of `index` starts `offset` (a fraction of the view's height) below
    // the top of the view, as far as the content allows.
    void ScrollTo(int index, float offset = 0);
    // Glides over `seconds` of real time to where the point at `itemPivot` (a fraction of the
    // cell's height from its top) of `index`'s row sits `viewportOffset` (a fraction of the view's
    // height) below the view's top, as far as the content allows; `onProgress` hears the fraction
    // done after each step. While a glide runs, a new one is refused (false) unless it overrides.
    bool SmoothScrollTo(int index, float seconds, float viewportOffset, float itemPivot,
                        std::function<void(float)> onProgress = nullptr, bool overrideCurrent = false);
    [[nodiscard]] bool isSmoothScrolling() const { return glide_.has_value(); }
    // Fills the cell of `index` again if it is alive.
    void RefreshCell(int index);
    void RefreshAll();

    [[nodiscard]] int aliveCellCount() const { return static_cast<int>(alive_.size()); }
    // The cell showing `index`, or null when it is not alive.
    [[nodiscard]] SceneObject* CellAt(int index) const;

    // Brings the alive cells in line with the view now (also done every frame).
    void UpdateCells();
    void LateUpdate() override;

private:
    struct Glide {
        float from = 0;  // vertical normalized positions
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
        std::function<void(float)> onProgress;
    };

    // The vertical normalized position that puts `index`'s row where SmoothScrollTo says; none
    // when the content fits the view.
    [[nodiscard]] std::optional<float> NormalizedFor(int index, float viewportOffset, float itemPivot) const;
    void StepGlide();
    [[nodiscard]] int RowCount() const;
    [[nodiscard]] float ContentHeight() const;
    [[nodiscard]] float Stride() const { return layout_.cellSize.y + layout_.spacing.y; }
    // Distance below the content's top edge of the view's top and bottom edges.
    [[nodiscard]] bool ViewBand(float& top, float& bottom) const;
    void ResizeContent();
    void Place(SceneObject& cell, int index) const;
    SceneObject* TakeCell();
    void Release(int index);
    void Fill(SceneObject& cell, int index);

    Ref<ScrollRect> scrollRect_;
    Ref<const SceneObject> template_;
    Layout layout_;
    std::function<void(SceneObject&, int)> fill_;
    int dataCount_ = 0;
    std::map<int, Ref<SceneObject>> alive_;
    std::vector<Ref<SceneObject>> pool_;
    std::optional<Glide> glide_;
};

}  // namespace engine
