/*
 * Keeps the laid-out geometry of a text and refreshes it on demand. Setters mark it stale through
 * dirty_; textSize and Submit both call Relayout when needed, so a size read right after a change
 * is current. Submit then sends each run with its own page texture.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/math/Color32.h"
#include "engine/render/Font.h"

namespace engine {

// The font is shared, but the geometry is not copied; dirty_ starts as true, so the copy lays out
// its text when first measured or drawn.
TextMesh::TextMesh(const TextMesh& other)
    : Renderer(other),
      text_(other.text_),
      font_(other.font_),
      fontSize_(other.fontSize_),
      characterSize_(other.characterSize_),
      lineSpacing_(other.lineSpacing_),
      color_(other.color_),
      anchor_(other.anchor_),
      alignment_(other.alignment_) {}

void TextMesh::SetText(std::string text) {
    // Setting an equal text again keeps the layout, unlike the other setters, which mark it stale
    // even for the same value.
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void TextMesh::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    dirty_ = true;
}

void TextMesh::SetFontSize(int size) {
    fontSize_ = std::max(size, 1);
    dirty_ = true;
}

void TextMesh::SetCharacterSize(float size) {
    characterSize_ = size;
    dirty_ = true;
}

void TextMesh::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    dirty_ = true;
}

void TextMesh::SetColor(const Color& color) {
    color_ = color;
    dirty_ = true;
}

void TextMesh::SetAnchor(TextAnchor anchor) {
    anchor_ = anchor;
    dirty_ = true;
}

void TextMesh::SetAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    dirty_ = true;
}

Vector2 TextMesh::textSize() {
    if (dirty_) Relayout();
    return geometry_.size;
}

void TextMesh::Relayout() {
    dirty_ = false;
    // Cleared before the early return, so nothing of the former text remains when there is no font
    // or the text is empty.
    geometry_ = {};
    Font* font = font_ ? font_.get() : Font::Default().get();
    if (!font || text_.empty()) return;
    geometry_ = LayoutText(*font, text_,
                           TextStyle{.fontSize = fontSize_,
                                     .unitsPerPixel = characterSize_ * 0.1f,
                                     .lineSpacing = lineSpacing_,
                                     .anchor = anchor_,
                                     .alignment = alignment_,
                                     .color = Color32(color_)});
}

void TextMesh::Submit(DrawList& list, const SortKey& key) {
    if (dirty_) Relayout();
    for (const TextGeometry::Run& run : geometry_.runs) SubmitLocal(list, key, run.page, run.vertices, run.indices);
}

}  // namespace engine
