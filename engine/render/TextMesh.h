#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Font;

// Text drawn in the world, such as the numbers on bricks. A line is fontSize × characterSize × 0.1
// world units high (fontSize is also the pixel size of the glyph cache). The layout is kept and
// redone only when the text or a setting changes; glyphs come from the font's cache.
//
//   auto* number = object->AddComponent<engine::TextMesh>();
//   number->SetText("12");
//   number->SetCharacterSize(0.1f);
class TextMesh final : public Renderer {
public:
    TextMesh() = default;
    TextMesh(const TextMesh& other);

    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string text);
    // None: the engine's default font (Latin and Chinese).
    [[nodiscard]] const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    [[nodiscard]] int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    [[nodiscard]] float characterSize() const { return characterSize_; }
    void SetCharacterSize(float size);
    [[nodiscard]] float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    [[nodiscard]] Color color() const { return color_; }
    void SetColor(const Color& color);
    [[nodiscard]] TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor);
    [[nodiscard]] TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);
    // Size of the laid-out text in local units.
    [[nodiscard]] Vector2 textSize();

    void Submit(DrawList& list, const SortKey& key) override;

private:
    void Relayout();

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 32;
    float characterSize_ = 1;
    float lineSpacing_ = 1;
    Color color_ = Color::White();
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    TextAlignment alignment_ = TextAlignment::Center;
    bool dirty_ = true;
    TextGeometry geometry_;
};

}  // namespace engine
