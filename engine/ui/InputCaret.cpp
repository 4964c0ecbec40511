/*
 * Stores the boxes given to SetShapes and turns each into one flat-coloured quad when
 * OnPopulateMesh runs, the selection boxes before the caret.
 */
#include "engine/ui/InputCaret.h"

namespace engine {
namespace {
void AddBox(UIMesh& mesh, const Rect& r, Color color) {
    const Color32 c(color);
    AddQuad(mesh, {{{r.xMin(), r.yMin(), 0}, c, {0, 0}},
                   {{r.xMin(), r.yMax(), 0}, c, {0, 1}},
                   {{r.xMax(), r.yMax(), 0}, c, {1, 1}},
                   {{r.xMax(), r.yMin(), 0}, c, {1, 0}}});
}
}  // namespace

void InputCaret::SetShapes(std::vector<Rect> selection, Color selectionColor, std::optional<Rect> caret,
                           Color caretColor) {
    // InputField calls this from every LateUpdate once its caret exists, so unchanged shapes must
    // return here or the vertices would be marked dirty each frame.
    if (selection == selection_ && selectionColor == selectionColor_ && caret == caret_ &&
        caretColor == caretColor_)
        return;
    selection_ = std::move(selection);
    selectionColor_ = selectionColor;
    caret_ = caret;
    caretColor_ = caretColor;
    SetVerticesDirty();
}

void InputCaret::OnPopulateMesh(UIMesh& mesh) {
    for (const Rect& box : selection_) AddBox(mesh, box, selectionColor_);
    if (caret_) AddBox(mesh, *caret_, caretColor_);
}

}  // namespace engine
