#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace ui::focus {

// Placed on a container (a row) between a scroll view's content and its entries, so that the
// entries' edges are measured in the content's space: its left edge shifts theirs horizontally
// and its top edge vertically.
class FocusScrollViewFix final : public engine::Component {
public:
    FocusScrollViewFix() = default;
    FocusScrollViewFix(const FocusScrollViewFix& other) = default;

    void Awake() override;

    // Edges of mRect in its parent's space.
    [[nodiscard]] float LeftX() const;
    [[nodiscard]] float RightX() const;
    [[nodiscard]] float TopY() const;
    [[nodiscard]] float BottomY() const;

    engine::Ref<engine::RectTransform> mRect;  // its own when unset
};

// The edges of a rectangle in its parent's space: local position, size delta and pivot.
struct ScrollEdges {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    [[nodiscard]] static ScrollEdges Of(const engine::RectTransform* rect);
};

}  // namespace ui::focus
