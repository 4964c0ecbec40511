#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class InputCaret;
class Text;

// A one-line (or many-line) text entry. Selecting it (a press on it) focuses it: SDL text entry starts, typed
// text and the input method's composition arrive through the event system, and the keys move the caret,
// select (with shift), delete and end the edit (return, or escape). Characters the content type does not
// allow and characters past the limit are dropped. Passwords and pins are stored as typed and shown as masks
// only.
//
//   field->SetTextComponent(label);
//   field->SetContentType(InputField::ContentType::Password);
//   field->AddEndEditListener([](const std::string& text) { ... });
class InputField final : public Selectable, public IUpdateSelectedHandler, public ITextInputHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
    };
    enum class LineType { SingleLine, MultiLineNewline };

    InputField() = default;
    InputField(const InputField& other);

    // UTF-8.
    [[nodiscard]] std::string text() const;
    // Replaces the text (validated and limited) and puts the caret at its end.
    void SetText(std::string_view utf8);
    [[nodiscard]] Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    // Shown while the text is empty.
    void SetPlaceholder(Graphic* placeholder);
    [[nodiscard]] int characterLimit() const { return characterLimit_; }
    // Characters (code points) at most; 0: no limit.
    void SetCharacterLimit(int limit);
    [[nodiscard]] ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    [[nodiscard]] LineType lineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    void SetAsteriskChar(char32_t mask) { mask_ = mask; }
    void SetCaretColor(Color color) { caretColor_ = color; }
    void SetSelectionColor(Color color) { selectionColor_ = color; }

    [[nodiscard]] bool isFocused() const { return focused_; }
    [[nodiscard]] int caretPosition() const { return caret_; }
    [[nodiscard]] int selectionAnchor() const { return anchor_; }
    [[nodiscard]] std::string composition() const;
    // What the text component shows: the text (or its masks) with the composition at the caret.
    [[nodiscard]] std::string DisplayText() const;

    int AddValueChangedListener(std::function<void(const std::string&)> listener);
    int AddEndEditListener(std::function<void(const std::string&)> listener);
    void RemoveListener(int id);

    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void OnTextInput(const std::string& text) override;
    void OnTextComposition(const std::string& text) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Listener {
        int id;
        bool endEdit;
        std::function<void(const std::string&)> action;
    };

    [[nodiscard]] bool Masked() const;
    // Whether `c` may go in at `position` of the current text.
    [[nodiscard]] bool Allows(char32_t c, int position) const;
    void Insert(std::u32string_view typed);
    void DeleteSelection();
    void MoveCaret(int to, bool extend);
    void Changed();
    void Notify(bool endEdit);
    // Ends the edit as losing the selection does.
    void EndEdit();
    void UpdateLabel();
    void UpdateCaret();
    [[nodiscard]] float PrefixWidth(int characters) const;

    std::u32string text_;
    std::u32string composition_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<InputCaret> caretGraphic_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    char32_t mask_ = U'*';
    Color caretColor_{0.2f, 0.2f, 0.2f, 1};
    Color selectionColor_{0.66f, 0.81f, 1, 0.75f};
    bool focused_ = false;
    int caret_ = 0;
    int anchor_ = 0;
    float blink_ = 0;  // real seconds since the caret last moved
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
