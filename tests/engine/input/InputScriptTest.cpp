/*
 * Checks the text form of recorded input from parsing to playback. Text goes through Parse, or
 * through Load when it sits in a file, and comes back either as a list of timed events or as a
 * false result with a message in the caller's error string. A player then takes a parsed script
 * and hands its events out against a clock that the caller supplies. The last test covers the key
 * names and codes that the key lines of a script rely on.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/input/InputScript.h"
#include "tests/support/TempDir.h"

namespace {

using engine::InputEvent;
using engine::InputScript;
using engine::KeyCode;

// Nine lines of text give seven steps, because the comment line and the blank line yield none and
// a trailing # comment is cut off. Two steps may share a time, as the pointer up and the touch
// down at 1 do. A key can be given by name or by number, so "27" reads back as Escape.
TEST(InputScript, ParsesPointerTouchAndKeyLines) {
    std::string error;
    const auto script = InputScript::Parse(
        "# aim and fire\n"
        "0.5 pointer down 540 300\n"
        "\n"
        "0.75 pointer move 600 900   # drag\n"
        "1 pointer up 600 900\n"
        "1 touch down 1 10.5 20\n"
        "2 key down Escape\n"
        "2.5 key up 27\n"
        "3 key down A\n",
        error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps.size(), 7u);
    EXPECT_EQ(script->steps[0].time, 0.5);
    EXPECT_EQ(script->steps[0].event, InputEvent::MouseDown(540, 300));
    EXPECT_EQ(script->steps[1].event, InputEvent::MouseMove(600, 900));
    EXPECT_EQ(script->steps[3].event, InputEvent::TouchDown(1, 10.5f, 20));
    EXPECT_EQ(script->steps[4].event, InputEvent::KeyDown(KeyCode::Escape));
    EXPECT_EQ(script->steps[5].event, InputEvent::KeyUp(KeyCode::Escape));
    EXPECT_EQ(script->steps[6].event, InputEvent::KeyDown(KeyCode::A));
}

TEST(InputScript, BadLinesAreRejectedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"x pointer down 1 2", "line 1: bad time \"x\""},
        {"1 pointer down 1 2\n0.5 key down A", "line 2: time goes back"},
        {"1 mouse down 1 2", "line 1: unknown device \"mouse\" (pointer, touch or key)"},
        {"1 pointer press 1 2", "line 1: a pointer goes down, moves or goes up, not \"press\""},
        {"1 pointer down 1", "line 1: expected: <seconds> pointer down|move|up <x> <y>"},
        {"1 touch down one 1 2", "line 1: bad finger \"one\""},
        {"\n\n1 key down Hyper", "line 3: unknown key \"Hyper\""},
        {"1 key tap A", "line 1: a key goes down or up, not \"tap\""},
        {"-1 key down A", "line 1: bad time \"-1\""},
        {"1", "line 1: missing the event"},
        // A NaN time once stopped the whole replay without a word; positions must be finite too.
        {"nan pointer down 1 2", "line 1: bad time \"nan\""},
        {"1 pointer down 1 2\ninf key down A", "line 2: bad time \"inf\""},
        {"1 pointer down nan 2", "line 1: bad position"},
        {"1 touch move 0 1 -inf", "line 1: bad position"},
        {"1 pointer up 1e39 2", "line 1: bad position"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(InputScript, MissingFileIsAnError) {
    testing_support::TempDir dir;
    std::string error;
    EXPECT_FALSE(InputScript::Load((dir / "none.txt").string(), error));
    EXPECT_NE(error.find("none.txt"), std::string::npos);
}

// /dev/zero grew until memory ran out and a FIFO blocked for ever.
TEST(InputScript, OnlyARegularFileOfBoundedSizeIsRead) {
    testing_support::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // The temporary stream closes at the end of this statement, so its line is on disk before the
    // file is resized. The new size is 4 * 1048576 + 1 = 4194305 bytes, one more than the limit
    // named in the message.
    std::ofstream(dir / "big.txt") << "0 key down A\n";
    std::filesystem::resize_file(dir / "big.txt", (4u << 20) + 1);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {"/dev/zero", "is not a regular file"},
        {(dir / "fifo").string(), "is not a regular file"},
        {dir.Path().string(), "is not a regular file"},
        {(dir / "big.txt").string(), "is larger than 4194304 bytes"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Load(c.path, error)) << c.path;
        EXPECT_EQ(error, "input script \"" + c.path + "\" " + c.reason);
    }
}

TEST(InputScriptPlayer, HandsOutStepsAsTheyComeDue) {
    std::string error;
    auto script = InputScript::Parse("0 key down A\n0.5 key up A\n0.5 key down B\n2 key up B", error);
    ASSERT_TRUE(script);
    engine::InputScriptPlayer player(*script);
    std::vector<InputEvent> due;
    player.TakeDue(10.0, due);  // the replay's clock starts here
    EXPECT_EQ(due.size(), 1u);
    player.TakeDue(10.4, due);
    EXPECT_EQ(due.size(), 1u);
    player.TakeDue(10.5, due);
    EXPECT_EQ(due.size(), 3u);
    EXPECT_FALSE(player.finished());
    player.TakeDue(13, due);
    EXPECT_EQ(due.size(), 4u);
    EXPECT_TRUE(player.finished());
}

TEST(KeyCode, NamesAndCodesRoundTrip) {
    EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
    EXPECT_EQ(static_cast<int>(KeyCode::RightArrow), 275);
    EXPECT_EQ(static_cast<int>(KeyCode::Menu), 319);
    EXPECT_EQ(static_cast<int>(KeyCode::JoystickButton11), 341);
    for (KeyCode key : {KeyCode::Escape, KeyCode::A, KeyCode::Alpha7, KeyCode::F12, KeyCode::UpArrow,
                        KeyCode::JoystickButton10, KeyCode::RightControl, KeyCode::Home}) {
        const auto name = engine::KeyCodeName(key);
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(engine::ParseKeyCode(name), key) << name;
    }
    // A number is accepted as a code even when no name is used, but 0 is refused. Names are case
    // sensitive: "A" parses, "a" does not.
    EXPECT_EQ(engine::ParseKeyCode("10"), static_cast<KeyCode>(10));
    EXPECT_FALSE(engine::ParseKeyCode("0"));
    EXPECT_FALSE(engine::ParseKeyCode("a"));
}

}  // namespace
