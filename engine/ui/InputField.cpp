/*
 * Edits a string of code points, in which caret_ and anchor_ are plain indices that are equal when
 * nothing is selected. Typed text, SetText and the return key's newline all pass through Insert,
 * which replaces the selection and filters every character. The keys work through DeleteSelection
 * and MoveCaret, and an edit by the user that alters the text ends in Changed, which tells the
 * listeners and then refreshes the label. ActivateInputField and DeactivateInputField bracket the
 * focus and start and stop text input, while LateUpdate rebuilds the caret and selection shapes
 * from the current state.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 0.85f;  // one on-and-off cycle of the caret
constexpr float kCaretWidth = 2;        // canvas units

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool KeyHeld(KeyCode left, KeyCode right) {
    return Input::GetKey(left) || Input::GetKey(right);
}

}  // namespace

// Focus, caret position, composition and caret graphic are left at their defaults, so a copy
// starts unfocused and makes its own caret object instead of drawing into the source's. nextId_
// goes along with the listeners, so ids handed out later don't clash with the copied ones.
InputField::InputField(const InputField& other)
    : Selectable(other),
      text_(other.text_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      lineType_(other.lineType_),
      mask_(other.mask_),
      caretColor_(other.caretColor_),
      selectionColor_(other.selectionColor_),
      listeners_(other.listeners_),
      nextId_(other.nextId_) {}

std::string InputField::text() const {
    return utf8::Encode(text_);
}

std::string InputField::composition() const {
    return utf8::Encode(composition_);
}

void InputField::SetText(std::string_view utf8) {
    const std::u32string before = text_;
    text_.clear();
    // Both indices must go to 0 together with the cleared text, because Insert starts by deleting
    // the range between them.
    caret_ = anchor_ = 0;
    Insert(utf8::Decode(utf8));
    if (text_ != before) Notify(false);
    UpdateLabel();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    // Typed brackets are text, not markup.
    if (text) text->SetSupportRichText(false);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    if (characterLimit_ > 0 && static_cast<int>(text_.size()) > characterLimit_) {
        // The indices are pulled back before Changed runs, since the listeners and the label may
        // read them against the shortened text.
        text_.resize(characterLimit_);
        caret_ = std::min(caret_, characterLimit_);
        anchor_ = std::min(anchor_, characterLimit_);
        Changed();
    }
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    UpdateLabel();
}

bool InputField::Masked() const {
    return contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
}

// Expects `position` between 0 and the text's size; the Name case reads the character before it.
// The tests look at the text as it stands, so characters must be checked and inserted one at a
// time: for a decimal number "1.2.3" gives "1.23", because the second point finds the first
// already stored.
bool InputField::Allows(char32_t c, int position) const {
    // Newline is decided before the control character test below, which would refuse it.
    if (c == U'\n') return lineType_ == LineType::MultiLineNewline && contentType_ == ContentType::Standard;
    if (c < U' ' || c == 0x7F) return false;
    const bool atStart = position == 0;
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && atStart && (text_.empty() || text_.front() != U'-'));
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && atStart && (text_.empty() || text_.front() != U'-')) ||
                   (c == U'.' && text_.find(U'.') == std::u32string::npos);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name:
            return IsAsciiLetter(c) || c > 0x7F || c == U'\'' ||
                   (c == U' ' && !atStart && text_[position - 1] != U' ');
        case ContentType::EmailAddress:
            if (c == U'@') return text_.find(U'@') == std::u32string::npos;
            return IsDigit(c) || IsAsciiLetter(c) ||
                   std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string_view::npos;
    }
    return false;
}

void InputField::Insert(std::u32string_view typed) {
    // The selection goes first, so the characters it held count neither against the limit nor in
    // the checks of Allows.
    DeleteSelection();
    for (char32_t c : typed) {
        if (characterLimit_ > 0 && static_cast<int>(text_.size()) >= characterLimit_) break;
        // A refused character is skipped and the rest still go in, while reaching the limit ends
        // the loop.
        if (!Allows(c, caret_)) continue;
        // Names start each word with a capital.
        if (contentType_ == ContentType::Name && c >= U'a' && c <= U'z' &&
            (caret_ == 0 || text_[caret_ - 1] == U' '))
            c = c - U'a' + U'A';
        text_.insert(text_.begin() + caret_, c);
        ++caret_;
    }
    anchor_ = caret_;
}

void InputField::DeleteSelection() {
    if (anchor_ == caret_) return;
    // The anchor may lie on either side of the caret. With caret 2 and anchor 5, three characters
    // are erased from 2 and both indices end at 2.
    const int from = std::min(anchor_, caret_);
    text_.erase(from, std::abs(anchor_ - caret_));
    caret_ = anchor_ = from;
}

// Clamping lets the arrow keys pass caret_ - 1 or caret_ + 1 without checking the ends. Leaving
// the anchor in place is what grows or shrinks a selection; resetting the blink shows the caret at
// once after a move.
void InputField::MoveCaret(int to, bool extend) {
    caret_ = std::clamp(to, 0, static_cast<int>(text_.size()));
    if (!extend) anchor_ = caret_;
    blink_ = 0;
}

void InputField::Changed() {
    blink_ = 0;
    Notify(false);
    UpdateLabel();
}

void InputField::Notify(bool endEdit) {
    const std::string value = text();
    // Listeners are called from a copy, so one that adds or removes listeners doesn't invalidate
    // the loop. A listener removed during the call may therefore still run this once.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners)
        if (listener.endEdit == endEdit) listener.action(value);
}

// Both kinds of listener draw ids from the same counter, so RemoveListener needs only the id.
int InputField::AddValueChangedListener(std::function<void(const std::string&)> listener) {
    listeners_.push_back({nextId_, false, std::move(listener)});
    return nextId_++;
}

int InputField::AddEndEditListener(std::function<void(const std::string&)> listener) {
    listeners_.push_back({nextId_, true, std::move(listener)});
    return nextId_++;
}

void InputField::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

std::string InputField::DisplayText() const {
    std::u32string shown = text_;
    // The position is capped because insert throws when it lies past the end.
    shown.insert(std::min<size_t>(caret_, shown.size()), composition_);
    // Masking comes after the composition is inserted, so that is hidden too, and it keeps the
    // length, so indices into the shown text still hold. Text "ab" with caret 1 and composition
    // "x" shows "axb", or "***" when masked.
    if (Masked()) shown.assign(shown.size(), mask_);
    return utf8::Encode(shown);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    caret_ = anchor_ = static_cast<int>(text_.size());
    blink_ = 0;
    // Stays a default rectangle when the field has no RectTransform or no canvas above it; text
    // input starts either way.
    Rect screen;
    if (const RectTransform* rect = RectTransform::Of(this)) {
        const Canvas* canvas = GetComponentInParent<Canvas>();
        const auto corners = rect->GetWorldCorners();
        if (canvas) {
            const Vector2 min = canvas->WorldToScreenPoint(corners[0]);
            const Vector2 max = canvas->WorldToScreenPoint(corners[2]);
            screen = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
        }
    }
    TextInput::Start(screen);
    UpdateLabel();
    UpdateCaret();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before anything else, so a second call, such as a disable after a deselect, returns
    // above and the end-edit listeners run once per focus. They are called last, when the label
    // and caret already show the ended state.
    focused_ = false;
    composition_.clear();
    anchor_ = caret_;
    TextInput::Stop();
    UpdateLabel();
    UpdateCaret();
    Notify(true);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnTextInput(const std::string& typed) {
    if (!focused_) return;
    // Committed text takes the place of the composition, which must be gone before the label is
    // redrawn.
    composition_.clear();
    const std::u32string before = text_;
    Insert(utf8::Decode(typed));
    if (text_ != before)
        Changed();
    else
        UpdateLabel();
}

void InputField::OnTextComposition(const std::string& composing) {
    if (!focused_) return;
    composition_ = utf8::Decode(composing);
    UpdateLabel();
}

// Editing keys of the frame; typed characters come as text input, not here.
void InputField::OnUpdateSelected() {
    if (!focused_) return;
    const bool shift = KeyHeld(KeyCode::LeftShift, KeyCode::RightShift);
    const bool control = KeyHeld(KeyCode::LeftControl, KeyCode::RightControl);
    const int size = static_cast<int>(text_.size());
    if (Input::GetKeyDown(KeyCode::Backspace) && (caret_ != anchor_ || caret_ > 0)) {
        // Without a selection, one character is selected and then deleted the same way. Caret 3
        // puts the anchor at 2, and DeleteSelection erases one character from 2; the delete key
        // does the same towards the right.
        if (caret_ == anchor_) anchor_ = caret_ - 1;
        DeleteSelection();
        Changed();
    } else if (Input::GetKeyDown(KeyCode::Delete) && (caret_ != anchor_ || caret_ < size)) {
        if (caret_ == anchor_) anchor_ = caret_ + 1;
        DeleteSelection();
        Changed();
    } else if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        // Without shift, an arrow collapses a selection to its near edge instead of moving one
        // step: a selection from 2 to 5 leaves the caret at 2 for left and at 5 for right.
        MoveCaret(!shift && caret_ != anchor_ ? std::min(caret_, anchor_) : caret_ - 1, shift);
    } else if (Input::GetKeyDown(KeyCode::RightArrow)) {
        MoveCaret(!shift && caret_ != anchor_ ? std::max(caret_, anchor_) : caret_ + 1, shift);
    } else if (Input::GetKeyDown(KeyCode::Home)) {
        MoveCaret(0, shift);
    } else if (Input::GetKeyDown(KeyCode::End)) {
        MoveCaret(size, shift);
    } else if (control && Input::GetKeyDown(KeyCode::A)) {
        anchor_ = 0;
        MoveCaret(size, true);
    } else if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        if (lineType_ == LineType::MultiLineNewline) {
            Insert(U"\n");
            Changed();
        } else {
            EndEdit();
        }
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        EndEdit();
    }
}

// A selected field gives up the selection, since merely deactivating it would leave it selected
// but unfocused. A field activated without being selected has none to give up and is deactivated
// directly.
void InputField::EndEdit() {
    EventSystem* system = EventSystem::current();
    if (system && system->currentSelectedGameObject() == sceneObject())
        system->SetSelectedGameObject(nullptr);
    else
        DeactivateInputField();
}

void InputField::LateUpdate() {
    // Unscaled time keeps the caret blinking while the game's time scale is zero.
    blink_ += Time::unscaledDeltaTime();
    UpdateCaret();
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.Get()) label->SetText(DisplayText());
    // A running composition hides the placeholder too, as the label already shows it.
    if (Graphic* placeholder = placeholder_.Get())
        placeholder->SetEnabled(text_.empty() && composition_.empty());
}

// Counts characters of the shown text, masks and composition included, so the width matches what
// is drawn. A count past the end measures the whole text; one of zero or less must return early,
// because a negative value would turn into a huge length in substr.
float InputField::PrefixWidth(int characters) const {
    const Text* label = textComponent_.Get();
    if (!label || characters <= 0) return 0;
    const std::u32string shown = utf8::Decode(DisplayText());
    return label->Measure(utf8::Encode(std::u32string_view(shown).substr(0, characters))).x;
}

// The caret blinks at the insertion point, after any composition; the selection is shaded.
void InputField::UpdateCaret() {
    Text* label = textComponent_.Get();
    if (!label) return;
    if (!caretGraphic_) {
        // The caret object is made on the first focus. Once it exists, an unfocused field still
        // runs on to SetShapes, which then gets no boxes and so clears the old ones.
        if (!focused_) return;
        SceneObject* object = SceneObject::CreateWith<RectTransform>("Caret");
        RectTransform* rect = RectTransform::Of(object);
        rect->SetParent(label->transform(), false);
        // Stretched anchors, a zero size delta and the label's own pivot give the caret the same
        // local rectangle as the label, so positions worked out from the label's rect can be used
        // unchanged.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetPivot(RectTransform::Of(label)->pivot());
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        caretGraphic_ = object->AddComponent<InputCaret>();
    }
    const Rect area = RectTransform::Of(label)->rect();
    const int anchor = static_cast<int>(label->alignment());
    // The alignment value counts row by row, three to a row from the top left: 5 gives column 2
    // and row 1, so alignX is 1 and alignY is 0.5.
    const float alignX = static_cast<float>(anchor % 3) * 0.5f;
    const float alignY = static_cast<float>(anchor / 3) * 0.5f;
    const float lineHeight = label->Measure("Ag").y;
    // The room left beside the text is shared out by the alignment. In an area 200 wide, centred
    // text 80 wide starts 60 from the left edge.
    const float left =
        area.xMin() + (area.width - PrefixWidth(static_cast<int>(utf8::Decode(DisplayText()).size()))) * alignX;
    const float top = area.yMax() - (area.height - lineHeight) * alignY;
    std::vector<Rect> selection;
    if (focused_ && caret_ != anchor_) {
        const float from = left + PrefixWidth(std::min(caret_, anchor_));
        const float to = left + PrefixWidth(std::max(caret_, anchor_));
        selection.push_back({from, top - lineHeight, to - from, lineHeight});
    }
    std::optional<Rect> caret;
    // Shown for the first half of each cycle, so a blink_ of 0 always begins with a visible caret.
    const bool on = std::fmod(blink_, kBlinkSeconds) < kBlinkSeconds / 2;
    if (focused_ && caret_ == anchor_ && on) {
        // The composition starts at caret_ in the shown text, so adding its length puts the caret
        // behind it.
        const float x = left + PrefixWidth(caret_ + static_cast<int>(composition_.size()));
        caret = Rect{x - kCaretWidth / 2, top - lineHeight, kCaretWidth, lineHeight};
    }
    caretGraphic_->SetShapes(std::move(selection), selectionColor_, caret, caretColor_);
}

}  // namespace engine
