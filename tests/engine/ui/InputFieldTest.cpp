/*
 * Drives an input field with text events from the SDL queue and with injected keys and clicks,
 * then checks the stored text, the shown label and the listeners' calls. Text and key presses take
 * effect only when a frame is stepped, so typing is followed by a step before anything is checked.
 * The field must have been clicked first, because text typed without focus is dropped. The filter
 * test skips the queue and hands whole strings to the field instead.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using ui_test::AddRect;

namespace {

// SDL's event queue runs, so typed text arrives as real SDL text events.
struct InputFieldTest : ::testing::Test {
    InputFieldTest() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
    ~InputFieldTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    ui_test::UiScene scene;
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    // Filled by the listeners from SetUp in call order, so the size counts notices and back() is
    // the latest one.
    std::vector<std::string> changes;
    std::vector<std::string> ends;

    void SetUp() override {
        RectTransform* box =
            AddRect(scene.root(), "field", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 100});
        box->sceneObject()->AddComponent<Image>();
        // Label and placeholder get the same stretched rectangle, 600 - 20 = 580 wide, so either
        // can stand in the other's place.
        RectTransform* text = AddRect(box, "text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0});
        label = text->sceneObject()->AddComponent<Text>();
        label->SetFontSize(40);
        RectTransform* hint = AddRect(box, "placeholder", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0});
        placeholder = hint->sceneObject()->AddComponent<Text>();
        placeholder->SetText("Password");
        field = box->sceneObject()->AddComponent<InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->AddValueChangedListener([this](const std::string& value) { changes.push_back(value); });
        field->AddEndEditListener([this](const std::string& value) { ends.push_back(value); });
        scene.test.StepFrames(1);
    }

    static void Type(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The event starts zeroed and the last byte is never written, so the text stays
        // terminated. Longer input is cut at that size, counted in bytes rather than characters.
        std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
        SDL_PushEvent(&event);
    }
    static void Compose(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTEDITING;
        std::strncpy(event.edit.text, text, sizeof(event.edit.text) - 1);
        SDL_PushEvent(&event);
    }
    // Press and release fall in separate frames, so one call advances the scene by two frames.
    // Pending text events are taken in along the way.
    void Key(KeyCode key) {
        scene.input.Inject(InputEvent::KeyDown(key));
        scene.test.StepFrames(1);
        scene.input.Inject(InputEvent::KeyUp(key));
        scene.test.StepFrames(1);
    }
};

}  // namespace

TEST_F(InputFieldTest, PasswordIsStoredAsTypedAndShownOnlyAsMasks) {
    field->SetContentType(InputField::ContentType::Password);
    scene.Click(scene.ScreenOf({0, 0}));
    ASSERT_TRUE(field->isFocused());
    Type("s3cr");
    Type("et!");
    scene.test.StepFrames(1);
    EXPECT_EQ(field->text(), "s3cret!");
    // One mask per character: 4 + 3 typed characters give seven. The two composing letters below
    // raise it to nine while the stored text stays at seven, and the committed character, three
    // bytes long, leaves eight.
    EXPECT_EQ(label->text(), "*******");
    EXPECT_FALSE(placeholder->enabled());
    Compose("ni");  // an input method composing: shown at the caret, masked too
    scene.test.StepFrames(1);
    EXPECT_EQ(label->text(), "*********");
    EXPECT_EQ(field->text(), "s3cret!");
    Type("\xE4\xBD\xA0");  // the composition is committed as one character
    scene.test.StepFrames(1);
    EXPECT_EQ(field->text(), "s3cret!\xE4\xBD\xA0");
    EXPECT_EQ(label->text(), "********");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "s3cret!");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"s3cret!"}));
    EXPECT_EQ(changes.back(), "s3cret!");
    EXPECT_EQ(changes.size(), 4u);  // two typed chunks, the committed composition, the deletion
    Type("x");                      // not focused: ignored
    scene.test.StepFrames(1);
    EXPECT_EQ(field->text(), "s3cret!");
}

TEST_F(InputFieldTest, ContentTypesAndCharacterLimitFilterWhatIsTyped) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* stored;
    };
    // A limit of 0 means no limit. The Pin row shows that refused characters do not use up the
    // limit: the letter goes first, then 1234 fills the four places and 5 is dropped. The last row
    // counts characters, not bytes, so two three-byte characters and one letter make three. Its
    // literals are split because a hex escape would otherwise swallow the following "ab" as more
    // digits.
    const Case cases[] = {
        {InputField::ContentType::IntegerNumber, 0, "-12-a3.4", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "3.1.4-", "3.14"},
        {InputField::ContentType::Pin, 4, "12a345", "1234"},
        {InputField::ContentType::Alphanumeric, 0, "ab c_9", "abc9"},
        {InputField::ContentType::Name, 0, "ann  o'neil", "Ann O'neil"},
        {InputField::ContentType::EmailAddress, 0, "a b@c@d.e", "ab@cd.e"},
        {InputField::ContentType::Standard, 3,
         "\xE4\xBD\xA0\xE5\xA5\xBD"
         "ab",
         "\xE4\xBD\xA0\xE5\xA5\xBD"
         "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.stored);
    }
}

TEST_F(InputFieldTest, CaretMovesAndSelectionIsReplaced) {
    field->SetText("hello");
    scene.Click(scene.ScreenOf({0, 0}));
    EXPECT_EQ(field->caretPosition(), 5);
    Key(KeyCode::Home);
    // Shift is held down across both arrow presses, so the anchor stays at 0 while the caret moves
    // to 2.
    scene.input.Inject(InputEvent::KeyDown(KeyCode::LeftShift));
    Key(KeyCode::RightArrow);
    Key(KeyCode::RightArrow);
    scene.input.Inject(InputEvent::KeyUp(KeyCode::LeftShift));
    EXPECT_EQ(field->selectionAnchor(), 0);
    EXPECT_EQ(field->caretPosition(), 2);
    // The selected "he" is replaced and the caret ends up after the J, so Delete then removes the
    // first l.
    Type("J");
    scene.test.StepFrames(1);
    EXPECT_EQ(field->text(), "Jllo");
    Key(KeyCode::Delete);
    EXPECT_EQ(field->text(), "Jlo");
    Key(KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());
    // Escape ends the edit with the text as it stands, and does not go back to "hello".
    EXPECT_EQ(ends.back(), "Jlo");
}
