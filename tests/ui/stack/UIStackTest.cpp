/*
 * Drives a UI stack through overlay, cover, back and back-to moves and compares the exact order of
 * the hook lines that its screens write. The fixture's templates share one log, and Heard()
 * empties it, so an expectation covers just the calls made since the last one. Screens come from a
 * pool: going back with false parks an instance for reuse, going back with true destroys it. The
 * later tests register templates of their own to check typed show values, the lookup of a single
 * shown instance and the logging behaviour.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Objects.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/ui/stack/StackScreens.h"
#include "ui/stack/MsgTest.h"
#include "ui/stack/SingleUiBehaviour.h"
#include "ui/stack/UIStack.h"

using stack_test::HookLog;
using stack_test::RecordingTemplate;

namespace {

struct UIStackTest : ::testing::Test {
    HookLog log;  // outlives the engine, whose shutdown may still call hooks
    testing_support::TestEngine test;
    // Members are built in the order they are declared, so the engine above is running before the
    // stack and the templates below are made.
    ui::UIStack* stack = stack_test::MakeStack<ui::UIStack>(5);

    // Every template gets the address of the same log, so the order of calls across different
    // screens can be compared, not just the order within one.
    const engine::SceneObject* A = RecordingTemplate("A", &log);
    const engine::SceneObject* B = RecordingTemplate("B", &log);
    const engine::SceneObject* C = RecordingTemplate("C", &log);
    const engine::SceneObject* D = RecordingTemplate("D", &log);

    // The hooks heard since the last call.
    HookLog Heard() {
        // Swapping with an empty list clears the log and hands back its lines in one step. Called
        // without using the result, it drops the setup's lines before the step under test.
        HookLog heard;
        heard.swap(log);
        return heard;
    }
    // Sorting order of a group's item.
    static int Order(const std::shared_ptr<ui::UIGroup>& group, int item) {
        return group->Items.at(item).InstanceCanvas->sortingOrder();
    }
};

}  // namespace

// The hook order of overlay, cover and back across two pages, with the sorting orders 5, 25, 45
// of the visible screens above the stack's canvas at 5.
TEST_F(UIStackTest, OverlayCoverAndBackTellEveryScreenInOrder) {
    // The stack is empty, so no screen is paused first. The number in Show is the count of show
    // values passed, here none.
    const auto lower = stack->Overlay({A}, {});
    EXPECT_EQ(Heard(), (HookLog{"A:Spawned", "A:Show(0)"}));
    // An overlay leaves the screen beneath visible, hence Pause(false), heard before anything new
    // is spawned. The whole group is spawned before its first Show, so B can count on C being
    // there.
    const auto upper = stack->Overlay({B, C}, {1, 2});
    EXPECT_EQ(Heard(), (HookLog{"A:Pause(false)", "B:Spawned", "C:Spawned", "B:Show(2)", "C:Show(2)"}));
    // Each active screen of the page takes a step of 20 from the canvas's 5, counted on through
    // the groups: A gets 5, B 5 + 20 = 25, C 5 + 2 × 20 = 45.
    EXPECT_EQ(Order(lower, 0), 5);
    EXPECT_EQ(Order(upper, 0), 25);
    EXPECT_EQ(Order(upper, 1), 45);
    EXPECT_TRUE(upper->Items[1].InstanceCanvas->overrideSorting());

    // A cover opens a second page: the screens of the page below hear Pause(true) from the bottom
    // up and go inactive. They take no sorting steps while covered, so D starts at 5 again and not
    // at 5 + 3 × 20 = 65.
    const auto cover = stack->Cover({D}, true, {});
    EXPECT_EQ(Heard(), (HookLog{"A:Pause(true)", "B:Pause(true)", "C:Pause(true)", "D:Spawned", "D:Show(0)"}));
    EXPECT_FALSE(lower->Items[0].Instance->activeSelf());
    EXPECT_FALSE(upper->Items[1].Instance->activeSelf());
    EXPECT_EQ(Order(cover, 0), 5);
    ASSERT_EQ(stack->Pages.size(), 2u);

    // D's group was the only one on its page, so the page goes with it and the one below is
    // uncovered. All its screens resume with true, A's group as well as the upper one.
    stack->Back(false);
    EXPECT_EQ(Heard(), (HookLog{"D:Close", "D:Despawn", "A:Resume(true) active", "B:Resume(true) active",
                                "C:Resume(true) active"}));
    // This time the page stays, so just the group directly beneath resumes, with false. Both Close
    // calls come before the first Despawn.
    stack->Back(false);
    EXPECT_EQ(Heard(), (HookLog{"B:Close", "C:Close", "B:Despawn", "C:Despawn", "A:Resume(false) active"}));
    EXPECT_EQ(Order(lower, 0), 5);

    // Capturing starts before the last screen closes: emptying the stack must log no error, while
    // one Back more must.
    testing_support::LogCapture errors;
    stack->Back(false);
    EXPECT_EQ(Heard(), (HookLog{"A:Close", "A:Despawn"}));
    EXPECT_TRUE(stack->IsEmpty());
    EXPECT_EQ(errors.Count(engine::LogLevel::Error), 0);
    stack->Back(false);
    EXPECT_TRUE(errors.Contains("没有任何界面可以回退", engine::LogLevel::Error));
    EXPECT_TRUE(Heard().empty());
}

// With no page below there is nobody to tell, so the log starts at the spawning. The group's own
// object hangs under the stack, and the screens hang under that object.
TEST_F(UIStackTest, ACoverOnAnEmptyStackPausesNothingAndGroupsGetHolderObjects) {
    const auto group = stack->Cover({A, B}, false, {});
    EXPECT_EQ(Heard(), (HookLog{"A:Spawned", "B:Spawned", "A:Show(0)", "B:Show(0)"}));
    ASSERT_TRUE(group->GroupObject);
    EXPECT_EQ(group->GroupObject->name(), "Group");
    EXPECT_EQ(group->GroupObject->transform()->parent(), stack->transform());
    EXPECT_EQ(group->Items[1].Instance->transform()->parent(), group->GroupObject->transform());
    stack->Back(true);
    // The test still holds the group, but after this frame its references to the destroyed objects
    // read as empty.
    test.StepFrames(1);
    EXPECT_FALSE(group->GroupObject);
    EXPECT_FALSE(group->Items[0].Instance);  // destroyed, not parked
}

// BackTo across a covered page onto its last group resumes every group of it; when groups above
// the target on that page went too, the target also hears Resume(false).
TEST_F(UIStackTest, BackToAcrossACoveredPage) {
    // The first page gets the groups A and B, the second C and D.
    const auto first = stack->Overlay({A}, {});
    const auto second = stack->Overlay({B}, {});
    stack->Cover({C}, false, {});
    stack->Overlay({D}, {});
    Heard();
    // D and C close one group at a time from the top, each with its Close and Despawn, before
    // anything resumes. B is still the top of its page, so no Resume(false) follows.
    stack->BackTo(second, false);
    EXPECT_EQ(Heard(), (HookLog{"D:Close", "D:Despawn", "C:Close", "C:Despawn", "A:Resume(true) active",
                                "B:Resume(true) active"}));

    stack->Cover({C}, false, {});
    Heard();
    // A resumes twice: with true because its page is uncovered, then with false because B above it
    // has gone. B is closed before the page comes back and so hears no resume.
    stack->BackTo(first, false);
    EXPECT_EQ(Heard(), (HookLog{"C:Close", "C:Despawn", "B:Close", "B:Despawn", "A:Resume(true) active",
                                "A:Resume(false) active"}));

    stack->BackTo(first, false);  // already on top: only the sorting pass
    EXPECT_TRUE(Heard().empty());

    const auto closed = stack->Overlay({B}, {});
    stack->Back(false);
    Heard();
    stack->BackTo(closed, false);  // not on the stack: every screen closes
    EXPECT_EQ(Heard(), (HookLog{"A:Close", "A:Despawn"}));
    EXPECT_TRUE(stack->IsEmpty());
    testing_support::LogCapture errors;
    // The same call on an empty stack ends in an error, since there is nothing left to close.
    stack->BackTo(first, false);
    EXPECT_TRUE(errors.Contains("fail", engine::LogLevel::Error));
}

TEST_F(UIStackTest, AnInactiveScreenTakesNoSortingStep) {
    const auto group = stack->Overlay({A, B}, {});
    EXPECT_EQ(Order(group, 1), 25);
    group->Items[0].Instance->SetActive(false);
    // The orders are computed afresh from the canvas's 5 instead of being adjusted, so with A out
    // of the count B drops from 25 to 5.
    stack->UpdateCanvasOrder();
    EXPECT_EQ(Order(group, 1), 5);
}

// A closed screen is parked inactive under the pool and the next opening reuses it; one
// destroyed by something else is skipped with an error.
TEST_F(UIStackTest, ClosedScreensAreParkedAndReused) {
    const auto first = stack->Overlay({A}, {});
    // The raw pointer is taken while the screen is shown, to recognise the same object once it is
    // parked and again when it is reused.
    engine::SceneObject* instance = first->Items[0].Instance.Get();
    stack->Back(false);
    EXPECT_FALSE(instance->activeSelf());
    EXPECT_EQ(instance->transform()->parent(), stack->transform());
    const auto again = stack->Overlay({A}, {});
    EXPECT_EQ(again->Items[0].Instance.Get(), instance);
    EXPECT_TRUE(instance->activeSelf());
    // This counts the screens now out, not those ever created: it is still 1 at the end of the
    // test, after a second instance has been made.
    EXPECT_EQ(stack->ListOf(A)->spawnedCount(), 1);

    stack->Back(false);
    // The screen is parked first and then destroyed without the pool being told, so the pool keeps
    // an entry whose object is gone.
    engine::Destroy(instance);
    testing_support::LogCapture errors;
    // The dead entry costs an error message but not the opening: a new instance takes its place.
    const auto fresh = stack->Overlay({A}, {});
    EXPECT_TRUE(errors.Contains("生成物体:A时出错", engine::LogLevel::Error));
    EXPECT_NE(fresh->Items[0].Instance.Get(), instance);
    EXPECT_TRUE(fresh->Items[0].Instance);

    stack->Despawn(engine::SceneObject::Create("stranger"), false);  // not from this pool: ignored
    EXPECT_EQ(stack->ListOf(A)->spawnedCount(), 1);
}

namespace {

// A dialog with typed show values.
class TypedDialog final : public ui::UIBehaviour {
public:
    explicit TypedDialog(HookLog* log) : log_(log) {}
    // The copy shares the log pointer, which is how a spawned instance writes to the fixture's log
    // although just the template was given it.
    TypedDialog(const TypedDialog& other) = default;

    void OnUIShow(const ui::ShowArgs& args) override { log_->push_back("show " + std::to_string(args.size())); }
    // The expected types come from the signature of OnUIShowArgs. The list is checked against them
    // before the call, and a wrong count or type throws std::invalid_argument.
    void ReceiveShowArgs(const ui::ShowArgs& args) override { ui::CallShowArgs(*this, &TypedDialog::OnUIShowArgs, args); }
    void OnUIShowArgs(int count, float angle, const std::string& text) {
        // The angle is cut to an int, so 45.0f is written as 45 and not as 45.000000.
        log_->push_back("args " + std::to_string(count) + " " + std::to_string(int(angle)) + " " + text);
    }

private:
    HookLog* log_;
};

// The one shown instance of its type.
class OnlyOne final : public ui::SingleUiBehaviour<OnlyOne> {
public:
    OnlyOne() = default;
    OnlyOne(const OnlyOne& other) = default;
};

}  // namespace

TEST_F(UIStackTest, TypedShowValuesReachTheDialogAndAMismatchStopsTheShow) {
    engine::Resources::RegisterTemplate("StackTest/Typed", [this] {
        engine::SceneObject* dialog = engine::SceneObject::CreateWith<engine::RectTransform>("Typed");
        dialog->AddComponent<TypedDialog>(&log);
        // Added after the dialog, the recorder hears Show second, so its Typed:Show line proves
        // that the dialog's own show went through.
        dialog->AddComponent<stack_test::Recorder>(&log);
        return dialog;
    });
    const engine::SceneObject* typed = engine::Resources::LoadTemplate("StackTest/Typed");
    stack->Overlay({typed}, {12, 45.0f, std::string("text")});
    EXPECT_EQ(Heard(), (HookLog{"Typed:Spawned", "show 3", "args 12 45 text", "Typed:Show(3)"}));

    // The first list is one value short; the second holds the double 45.0 where a float is taken.
    // Values are not converted, so both must throw.
    for (const ui::ShowArgs& wrong : {ui::ShowArgs{12, 45.0f}, ui::ShowArgs{12, 45.0, std::string("text")}}) {
        EXPECT_THROW(stack->Overlay({typed}, wrong), std::invalid_argument);
        // The pause below and the spawning come before the throw and are not undone by it, as no
        // resume or close line follows. The plain show line is there because OnUIShow runs before
        // the values are unpacked.
        EXPECT_EQ(Heard(), (HookLog{"Typed:Pause(false)", "Typed:Spawned", "show " + std::to_string(wrong.size())}));
    }
}

TEST_F(UIStackTest, ASingleScreenIsReachableWhileShown) {
    engine::Resources::RegisterTemplate("StackTest/OnlyOne", [] {
        engine::SceneObject* screen = engine::SceneObject::CreateWith<engine::RectTransform>("OnlyOne");
        screen->AddComponent<OnlyOne>();
        return screen;
    });
    const engine::SceneObject* templ = engine::Resources::LoadTemplate("StackTest/OnlyOne");
    // The template carries the component too, but loading it registers nothing.
    EXPECT_EQ(OnlyOne::Ins(), nullptr);
    const auto first = stack->Overlay({templ}, {});
    OnlyOne* shown = first->Items[0].Instance->GetComponent<OnlyOne>();
    EXPECT_EQ(OnlyOne::Ins(), shown);
    const auto second = stack->Overlay({templ}, {});
    OnlyOne* newer = second->Items[0].Instance->GetComponent<OnlyOne>();
    EXPECT_EQ(OnlyOne::Ins(), newer);
    // The older screen is on top again, yet Ins() is null: closing clears the registration, and
    // resuming does not restore it.
    stack->BackTo(first, false);  // the newer one closed: it was the one registered
    EXPECT_EQ(OnlyOne::Ins(), nullptr);
    stack->Overlay({templ}, {});
    stack->Back(false);
    // This closes the first screen, which is no longer the registered one, and Ins() stays null.
    stack->Back(false);
    EXPECT_EQ(OnlyOne::Ins(), nullptr);
}

// The hook logger writes one line per hook in its fixed form.
TEST_F(UIStackTest, TheHookLoggerWritesOneLinePerHook) {
    engine::Resources::RegisterTemplate("StackTest/Logged", [] {
        engine::SceneObject* screen = engine::SceneObject::CreateWith<engine::RectTransform>("Logged");
        screen->AddComponent<ui::MsgTest>();
        return screen;
    });
    const engine::SceneObject* logged = engine::Resources::LoadTemplate("StackTest/Logged");
    testing_support::LogCapture lines;
    // The logger joins the show values without separators: the text, 12 and 45.5 become "this is
    // args1245.5".
    stack->Overlay({logged}, {std::string("this is args"), 12, 45.5f});
    // A's recorder writes to the fixture's log and not to the engine's, so just the logger's lines
    // are captured. The cover brings its pause, the first Back its resume, the second its close.
    stack->Cover({A}, false, {});
    stack->Back(true);
    stack->Back(true);
    std::vector<std::string> messages;
    for (const auto& line : lines.Lines()) messages.push_back(line.message);
    // The complete list is compared, so a stray line logged by anything else during these calls
    // fails the test too.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Logged (SceneObject) OnUISpawned", "Logged (SceneObject) OnUIShow : this is args1245.5",
                            "Logged (SceneObject) OnUIPause True", "Logged (SceneObject) OnUIResumeTrue",
                            "Logged (SceneObject) OnUIClose", "Logged (SceneObject) OnUIDespawn"}));
}
