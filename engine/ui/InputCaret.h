#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The caret and the selection of an input field: plain rectangles in its own space, drawn over
// the field's text. The field sets them.
class InputCaret final : public Graphic {
public:
    InputCaret() { SetRaycastTarget(false); }
    InputCaret(const InputCaret& other) = default;

    void SetShapes(std::vector<Rect> selection, Color selectionColor, std::optional<Rect> caret,
                   Color caretColor);

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    std::vector<Rect> selection_;
    Color selectionColor_;
    std::optional<Rect> caret_;
    Color caretColor_;
};

}  // namespace engine
