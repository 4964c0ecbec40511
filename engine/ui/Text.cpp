/*
 * Holds the settings of a piece of text and builds its mesh from them when asked. Setters store a
 * value and mark the vertices dirty; OnPopulateMesh later does the layout and records the pages,
 * line count, fitted size and pixel scale it used. Drawing and measuring both take their
 * parameters from Settings, so a measured size matches what is drawn with the same font size and
 * width.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// Results of the last build are left out. The built scale therefore starts at 0, and the copy asks
// for a rebuild under any other scale.
Text::Text(const Text& other)
    : Graphic(other),
      text_(other.text_),
      font_(other.font_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      alignment_(other.alignment_),
      lineSpacing_(other.lineSpacing_),
      horizontalOverflow_(other.horizontalOverflow_),
      verticalOverflow_(other.verticalOverflow_),
      richText_(other.richText_),
      bestFit_(other.bestFit_),
      bestFitMin_(other.bestFitMin_),
      bestFitMax_(other.bestFitMax_) {}

void Text::SetText(std::string text) {
    // Assigning the same text repeatedly, for example on each update, costs no rebuild.
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

std::shared_ptr<Font> Text::font() const {
    // The default is looked up on each call and not stored, so font_ stays empty until one is set.
    return font_ ? font_ : Font::Default();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    Changed();
}

void Text::SetFontSize(int size) {
    fontSize_ = std::max(1, size);
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontalOverflow_ = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    verticalOverflow_ = mode;
    Changed();
}

void Text::SetSupportRichText(bool rich) {
    richText_ = rich;
    Changed();
}

void Text::SetResizeTextForBestFit(bool bestFit) {
    bestFit_ = bestFit;
    Changed();
}

void Text::SetBestFitRange(int minSize, int maxSize) {
    // Keeps 1 <= minimum <= maximum, which the search in OnPopulateMesh depends on; a range of
    // (20, 10) becomes 20..20.
    bestFitMin_ = std::max(1, minSize);
    bestFitMax_ = std::max(bestFitMin_, maxSize);
    Changed();
}

std::shared_ptr<Texture> Text::mainTexture() const {
    return pages_.empty() ? nullptr : pages_.front();
}

std::shared_ptr<Texture> Text::TextureAt(int slot) const {
    // Slots are the page numbers GenerateText wrote into the vertices; one out of range yields
    // null.
    return slot >= 0 && slot < static_cast<int>(pages_.size()) ? pages_[slot] : nullptr;
}

float Text::PixelsPerUnit() const {
    const Canvas* owner = canvas();
    return owner ? owner->scaleFactor() : 1.0f;
}

bool Text::NeedsRebuild() const {
    // Glyphs are rasterised for one pixel scale, so a mesh built at another would show them
    // stretched. The exact comparison works because the stored number came from the same function.
    return PixelsPerUnit() != builtPixelsPerUnit_;
}

TextSettings Text::Settings(int size) const {
    TextSettings settings;
    // A raw pointer that does not keep the font alive; callers hold their own shared pointer while
    // the settings are in use.
    settings.font = font().get();
    settings.base.color = Color32(color());
    settings.base.size = size;
    settings.base.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    settings.base.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    settings.richText = richText_;
    settings.alignment = alignment_;
    settings.lineSpacing = lineSpacing_;
    settings.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    settings.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    settings.pixelsPerUnit = PixelsPerUnit();
    return settings;
}

// Best fit takes the largest size whose lines fit the rectangle both ways (by halving the range).
void Text::OnPopulateMesh(UIMesh& mesh) {
    builtPixelsPerUnit_ = PixelsPerUnit();
    // Cleared before the early return, so empty text does not keep the pages and line count of an
    // earlier build.
    pages_.clear();
    lineCount_ = 0;
    const std::shared_ptr<Font> face = font();
    if (!face || text_.empty()) return;
    const Rect r = LocalRect();
    int size = fontSize_;
    if (bestFit_) {
        // The lower limit is never tested: if even that size does not fit, it is used anyway.
        int low = bestFitMin_;
        int high = bestFitMax_;
        while (low < high) {
            // Rounds up so that the range shrinks each time: with 10 and 11 left it tries 11,
            // where rounding down would try 10 forever. The limits 10..40 begin at 25.
            const int middle = (low + high + 1) / 2;
            TextSettings trial = Settings(middle);
            // Without wrapping the lines are measured at full length, and the width test below
            // rejects sizes that are too wide.
            const Vector2 needed = MeasureText(text_, trial, trial.wrap ? r.width : 0);
            if (needed.x <= r.width + 1e-3f && needed.y <= r.height + 1e-3f)
                low = middle;
            else
                high = middle - 1;
        }
        size = low;
    }
    // Kept so that Measure answers for the size on screen.
    fittedSize_ = size;
    GeneratedText generated = GenerateText(text_, Settings(size), r);
    mesh = std::move(generated.mesh);
    pages_ = std::move(generated.pages);
    lineCount_ = generated.lineCount;
}

Vector2 Text::Measure(std::string_view utf8, float wrapWidth) const {
    const std::shared_ptr<Font> face = font();
    return face ? MeasureText(utf8, Settings(fittedSize_), wrapWidth) : Vector2{};
}

float Text::MinSize(int axis) const {
    (void)axis;
    return 0;
}

float Text::PreferredSize(int axis) const {
    const std::shared_ptr<Font> face = font();
    if (!face) return 0;
    // Uses the set size, not the fitted one: the fitted size depends on the rectangle, which a
    // layout may be deriving from this very answer.
    const TextSettings settings = Settings(fontSize_);
    if (axis == 0) return MeasureText(text_, settings, 0).x;
    // Wrapped height depends on the current width, so the width has to be settled before the
    // height is asked for.
    const float width = settings.wrap ? LocalRect().width : 0;
    return MeasureText(text_, settings, width).y;
}

float Text::FlexibleSize(int axis) const {
    (void)axis;
    return -1;
}

}  // namespace engine
