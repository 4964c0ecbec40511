/*
 * Drives the input system through whole engine frames and checks what a game component reads from
 * it. Events arrive by three routes, the SDL queue, direct injection and a replayed script, and a
 * recorder component turns what it sees in each Update into lines of text. The SDL and injection
 * tests compare against one shared list, which proves that both routes give a game the same
 * result. The script test runs a replay twice and compares the two logs. Each system is removed
 * from its engine before it is destroyed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <charconv>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;

// Prints the shortest text that reads back as the same float, so 10.0f becomes "10" and log lines
// can be compared exactly. to_chars writes no terminating zero, hence the string is built from the
// range.
std::string Number(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Writes what a game script would see of Input in its Update, one line per change.
class InputRecorder : public engine::Behaviour {
public:
    // The log is borrowed, not owned, so the vector has to outlive the component.
    explicit InputRecorder(std::vector<std::string>* log) : log_(log) {}
    void Update() override {
        const std::string frame = "frame " + std::to_string(engine::Time::frameCount()) + ": ";
        const engine::Vector3 pointer = Input::mousePosition();
        const std::string at = " at " + Number(pointer.x) + "," + Number(pointer.y);
        if (Input::GetMouseButtonDown(0)) log_->push_back(frame + "pointer down" + at);
        if (Input::GetMouseButtonUp(0)) log_->push_back(frame + "pointer up" + at);
        // The frame of the press is left out, so a press logs "down" once and "held" from the
        // following frame on.
        if (Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0)) log_->push_back(frame + "pointer held" + at);
        if (Input::GetKeyDown(KeyCode::Escape)) log_->push_back(frame + "back down");
        if (Input::GetKeyUp(KeyCode::Escape)) log_->push_back(frame + "back up");
        if (Input::GetAxis("Horizontal") != 0) log_->push_back(frame + "horizontal " + Number(Input::GetAxis("Horizontal")));
        for (int i = 0; i < Input::touchCount(); ++i) {
            const engine::Touch touch = Input::GetTouch(i);
            log_->push_back(frame + "touch " + std::to_string(touch.fingerId) + " phase " +
                            std::to_string(static_cast<int>(touch.phase)));
        }
    }

private:
    std::vector<std::string>* log_;
};

// Members are destroyed in reverse order, so the log declared first outlives the engine whose
// recorder points to it. The input system goes before the engine, which is why TearDown has to
// unregister it first.
struct InputSystemTest : ::testing::Test {
    void SetUp() override {
        // The height of 200 is what the expected positions depend on: SDL counts y from the top,
        // the game from the bottom, so y 20 becomes 200 - 20 = 180.
        engine::Screen::SetOutput(100, 200, 96);
        test.engine().AddSystem(input);
        engine::SceneObject::Create("reader")->AddComponent<InputRecorder>(&log);
    }
    void TearDown() override { test.engine().RemoveSystem(input); }

    std::vector<std::string> log;
    testing_support::TestEngine test;
    engine::InputSystem input;
};

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window, so (0.5, 0.25) on the 100 by 200 screen
// is the pixel (50, 150) once y is flipped.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// What both routes must produce. In frame 2 the pointer stays at 10,180 although a finger lands at
// (50, 150), because the mouse already holds the pointer. A touch shows phase 0 in the frame it
// begins and phase 3 in the frame it ends.
const std::vector<std::string> kExpected = {
    "frame 1: pointer down at 10,180",
    "frame 1: back down",
    "frame 2: pointer held at 10,180",
    "frame 2: touch 3 phase 0",
    "frame 3: pointer up at 30,150",
    "frame 3: back up",
    "frame 3: horizontal 1",
    "frame 3: touch 3 phase 3",
};

TEST_F(InputSystemTest, SdlEventsReachTheGameThroughInput) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The SDL queue is shared by the whole process, so anything already waiting in it is dropped
    // before the frames are counted.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event events1[] = {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), Key(SDL_KEYDOWN, SDLK_ESCAPE)};
    for (SDL_Event& e : events1) SDL_PushEvent(&e);
    test.StepFrames(1);
    SDL_Event events2[] = {Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f)};
    for (SDL_Event& e : events2) SDL_PushEvent(&e);
    test.StepFrames(1);
    // The press came from SDLK_ESCAPE and the release comes from SDLK_AC_BACK. Both keys map to
    // KeyCode::Escape, so the release matches the press.
    SDL_Event events3[] = {MouseButton(SDL_MOUSEBUTTONUP, 30, 50), Key(SDL_KEYUP, SDLK_AC_BACK),
                           Key(SDL_KEYDOWN, SDLK_RIGHT), Finger(SDL_FINGERUP, 3, 0.5f, 0.25f)};
    for (SDL_Event& e : events3) SDL_PushEvent(&e);
    test.StepFrames(1);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EXPECT_EQ(log, kExpected);
}

// Injected events already use pixels counted from the bottom-left corner, hence 180 and 150 here
// where the SDL test passes 20 and 50.
TEST_F(InputSystemTest, InjectedEventsTakeTheSamePath) {
    input.Inject(InputEvent::MouseDown(10, 180));
    input.Inject(InputEvent::KeyDown(KeyCode::Escape));
    test.StepFrames(1);
    input.Inject(InputEvent::TouchDown(3, 50, 150));
    test.StepFrames(1);
    for (const InputEvent& event : {InputEvent::MouseUp(30, 150), InputEvent::KeyUp(KeyCode::Escape),
                                    InputEvent::KeyDown(KeyCode::RightArrow), InputEvent::TouchUp(3, 50, 150)}) {
        input.Inject(event);
    }
    test.StepFrames(1);
    EXPECT_EQ(log, kExpected);
}

TEST_F(InputSystemTest, WindowCloseEndsTheLoop) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    test.StepFrames(1);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EXPECT_TRUE(test.engine().quitRequested());
}

// Builds a new engine, input system and log for each run, so nothing carries over from one replay
// to the next. The 60 frames last one second, which leaves room for the last step at 0.55 s.
std::vector<std::string> Replay(const std::string& scriptPath) {
    std::vector<std::string> log;
    testing_support::TestEngine test;
    engine::InputSystem input;
    test.engine().AddSystem(input);
    engine::SceneObject::Create("reader")->AddComponent<InputRecorder>(&log);
    std::string error;
    auto script = engine::InputScript::Load(scriptPath, error);
    EXPECT_TRUE(script) << error;
    if (script) input.PlayScript(*script);
    test.StepFrames(60);
    EXPECT_TRUE(input.scriptFinished());
    test.engine().RemoveSystem(input);
    return log;
}

TEST(InputScriptReplay, AScriptedPlayerReplaysIdenticallyTwice) {
    testing_support::TempDir dir;
    const std::string path = (dir / "aim.txt").string();
    std::ofstream(path) << "0.1 pointer down 40 20\n"
                           "0.2 pointer move 60 120\n"
                           "0.3 pointer up 60 150\n"
                           "0.5 key down Escape\n"
                           "0.55 key up Escape\n";
    const auto first = Replay(path);
    const auto second = Replay(path);
    EXPECT_EQ(first, second);
    ASSERT_FALSE(first.empty());
    // Frames of 1/60 s; the replay's clock starts at frame 1 (t = 1/60 s).
    EXPECT_EQ(first.front(), "frame 7: pointer down at 40,20");
    // 0.55 s is 33 frames after the clock's start in frame 1, so the last step lands in frame 34.
    EXPECT_EQ(first.back(), "frame 34: back up");
}

}  // namespace
