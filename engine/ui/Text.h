#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class Font;

// Text on a canvas in a font (the engine's default font, which covers Chinese, when none is
// set). Lines wrap at the rectangle's width or run over it; lines below it are cut or run over;
// with best fit the largest size between the limits that fits the rectangle is used. Rich text
// takes the tags of RichText.h. Sizes are canvas units; glyphs are rendered at the canvas's
// pixel scale so they stay sharp.
class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text() = default;
    Text(const Text& other);

    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string text);
    [[nodiscard]] std::shared_ptr<Font> font() const;
    void SetFont(std::shared_ptr<Font> font);
    [[nodiscard]] int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    [[nodiscard]] FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    [[nodiscard]] TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    [[nodiscard]] float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    [[nodiscard]] HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    [[nodiscard]] VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    [[nodiscard]] bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool rich);
    [[nodiscard]] bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool bestFit);
    void SetBestFitRange(int minSize, int maxSize);
    // The size best fit chose at the last build (the font size without best fit).
    [[nodiscard]] int fittedFontSize() const { return fittedSize_; }
    // Lines of the last build.
    [[nodiscard]] int lineCount() const { return lineCount_; }
    // The size `utf8` takes in this text's settings at the size last drawn (0: no wrap).
    [[nodiscard]] Vector2 Measure(std::string_view utf8, float wrapWidth = 0) const;

    [[nodiscard]] std::shared_ptr<Texture> mainTexture() const override;
    [[nodiscard]] std::shared_ptr<Texture> TextureAt(int slot) const override;
    // Preferred width: the unwrapped text; preferred height: the text wrapped at the width.
    [[nodiscard]] float MinSize(int axis) const override;
    [[nodiscard]] float PreferredSize(int axis) const override;
    [[nodiscard]] float FlexibleSize(int axis) const override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;
    [[nodiscard]] bool NeedsRebuild() const override;

private:
    [[nodiscard]] float PixelsPerUnit() const;
    [[nodiscard]] TextSettings Settings(int size) const;
    void Changed() { SetVerticesDirty(); }

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool richText_ = true;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;

    std::vector<std::shared_ptr<Texture>> pages_;
    float builtPixelsPerUnit_ = 0;
    int fittedSize_ = 14;
    int lineCount_ = 0;
};

}  // namespace engine
