/*
 * Drives a simulated pointer over a small UI scene and checks which objects hear which events, and
 * in what order. A typical test builds graphics under the scene's canvas, steps a frame, then
 * moves, presses or releases at screen points converted from canvas units. The recorder components
 * append strings to one log owned by the fixture, so comparing that log checks the order across
 * objects as well as the events themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using ui_test::AddRect;

namespace {

using Log = std::vector<std::string>;

// Writes "object:event" for every pointer hook it hears.
class Recorder final : public Behaviour,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
public:
    explicit Recorder(Log* log) : log_(log) {}
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }

private:
    // The object's name goes in front because several recorders share one log: "front:exit"
    // followed by "back:enter" shows who heard what and in which order.
    void Write(const std::string& what) { log_->push_back(sceneObject()->name() + ":" + what); }
    Log* log_;
};

// Implements the drag interfaces only, so presses and clicks leave no entry from it. Its entries
// carry no object name, which is enough while a test uses a single one.
class DragRecorder final : public Behaviour,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
public:
    explicit DragRecorder(Log* log) : log_(log) {}
    void OnBeginDrag(PointerEventData&) override { log_->push_back("begin"); }
    void OnDrag(PointerEventData& event) override {
        // The cast drops the fraction: a horizontal delta of 37.0 pixels is logged as "drag 37".
        // Vertical movement is not logged.
        log_->push_back("drag " + std::to_string(int(event.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { log_->push_back("end"); }

private:
    Log* log_;
};

// Makes its own object the selection when pressed, and logs the select and deselect calls that
// follow. The press itself is not logged. It needs a current event system, which the scene
// provides.
class Selectee final : public Behaviour,
                       public ISelectHandler,
                       public IDeselectHandler,
                       public IPointerDownHandler {
public:
    explicit Selectee(Log* log) : log_(log) {}
    void OnSelect() override { log_->push_back(sceneObject()->name() + ":select"); }
    void OnDeselect() override { log_->push_back(sceneObject()->name() + ":deselect"); }
    void OnPointerDown(PointerEventData&) override {
        EventSystem::current()->SetSelectedGameObject(sceneObject());
    }

private:
    Log* log_;
};

struct EventSystemTest : ::testing::Test {
    ui_test::UiScene scene;
    Log log;

    // A graphic of `size` centred at `center` (canvas units) with a recorder.
    SceneObject* Target(Transform* parent, const std::string& name, Vector2 center, Vector2 size) {
        // Anchors and pivot all sit at the middle, so the anchored position is the centre of the
        // rectangle and the size is taken as it is.
        RectTransform* rect = AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, center, size);
        rect->sceneObject()->AddComponent<Graphic>();
        rect->sceneObject()->AddComponent<Recorder>(&log);
        return rect->sceneObject();
    }
};

}  // namespace

TEST_F(EventSystemTest, ClickGoesToTheTopmostRaycastTarget) {
    Target(scene.root(), "back", {0, 0}, {600, 600});
    Target(scene.root(), "front", {0, 0}, {200, 200});  // later sibling: drawn over the back
    scene.test.StepFrames(1);
    scene.Click(scene.ScreenOf({0, 0}));
    EXPECT_EQ(log, (Log{"front:enter", "front:down", "front:up", "front:click"}));

    log.clear();
    // `front` reaches 100 units from the centre and `back` 300, so (250, 250) lies on `back`
    // alone. The pointer was still over `front`, hence its exit comes before the enter of `back`.
    scene.Click(scene.ScreenOf({250, 250}));
    EXPECT_EQ(log, (Log{"front:exit", "back:enter", "back:down", "back:up", "back:click"}));
}

TEST_F(EventSystemTest, ABlockingCanvasGroupStopsTheClickAndAPassingOneLetsItThrough) {
    Target(scene.root(), "button", {0, 0}, {200, 100});
    // Anchored to all four edges with no extra size, the dialog is as large as the canvas. It has
    // no graphic itself; the blocking is done by its child.
    RectTransform* dialog = AddRect(scene.root(), "dialog", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* group = dialog->sceneObject()->AddComponent<CanvasGroup>();
    Target(dialog, "blocker", {0, 0}, {1080, 1920});
    scene.test.StepFrames(1);
    scene.Click(scene.ScreenOf({0, 0}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "button:click"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "blocker:click"), 1);

    log.clear();
    // Turning the flag off on the group takes the whole subtree out of raycasts, so the button
    // below is hit although the blocker still covers it.
    group->SetBlocksRaycasts(false);
    scene.Click(scene.ScreenOf({0, 0}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "button:click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "blocker:click"), 0);

    log.clear();
    group->SetBlocksRaycasts(true);
    // The group blocks again, but a graphic that is no raycast target is not hit either way. Both
    // switches must be on for the blocker to stop a click.
    dialog->Find("blocker")->sceneObject()->GetComponent<Graphic>()->SetRaycastTarget(false);
    scene.Click(scene.ScreenOf({0, 0}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "button:click"), 1);
}

TEST_F(EventSystemTest, NestedCanvasWithHigherSortingOrderIsHitFirst) {
    RectTransform* popup = AddRect(scene.root(), "popup", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* nested = popup->sceneObject()->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    popup->sceneObject()->AddComponent<GraphicRaycaster>();
    Target(popup, "onTop", {0, 0}, {100, 100});
    // Without the nested canvas's order of 5, this later sibling would be in front, so the test
    // tells canvas order and hierarchy order apart.
    Target(scene.root(), "later", {0, 0}, {100, 100});  // later in the hierarchy, lower canvas order
    scene.test.StepFrames(1);
    const auto hits = scene.events->RaycastAll(scene.ScreenOf({0, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->name(), "onTop");
    EXPECT_EQ(hits[1].object->name(), "later");

    // No frame is stepped here: the next raycast must already use the new order.
    nested->SetOverrideSorting(false);  // back to the parent's order: hierarchy decides
    EXPECT_EQ(scene.events->RaycastAll(scene.ScreenOf({0, 0}))[0].object->name(), "later");
}

TEST_F(EventSystemTest, DraggingTakesThePressFromAButtonUnderTheDraggedObject) {
    RectTransform* list =
        AddRect(scene.root(), "list", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600});
    list->sceneObject()->AddComponent<Graphic>();
    list->sceneObject()->AddComponent<DragRecorder>(&log);
    // The item handles presses but no drags, so the drag goes to its parent, the list. Press and
    // drag thus have different receivers, which is the case under test.
    Target(list, "item", {0, 0}, {200, 100});
    scene.test.StepFrames(1);
    const Vector2 start = scene.ScreenOf({0, 0});
    scene.MoveTo(start);
    scene.Press(start);
    scene.test.StepFrames(1);
    scene.MoveTo(start + Vector2{3, 0});  // under the drag threshold
    scene.test.StepFrames(1);
    // Now past the threshold: the drag begins, the item gets its up without a click, and the delta
    // counts from the previous frame's position, 40 - 3 = 37.
    scene.MoveTo(start + Vector2{40, 0});
    scene.test.StepFrames(1);
    scene.MoveTo(start + Vector2{60, 0});
    // Move and release fall into the same frame. The pointer is 60 pixels from the centre, beyond
    // the item's half width of 50, so the exit is logged, then the drag of 60 - 40 = 20, then the
    // end.
    scene.Release(start + Vector2{60, 0});
    scene.test.StepFrames(1);
    // The item is 100 pixels wide on screen: the last move leaves it.
    EXPECT_EQ(log,
              (Log{"item:enter", "item:down", "begin", "item:up", "drag 37", "item:exit", "drag 20", "end"}));
}

TEST_F(EventSystemTest, SendClickReachesEveryHandlerOfTheObject) {
    SceneObject* target = Target(scene.root(), "target", {0, 0}, {10, 10});
    // A second recorder on the same object doubles the entry. No frame is stepped and no pointer
    // moves, since SendClick addresses the object directly; it returns false where nothing handles
    // a click.
    target->AddComponent<Recorder>(&log);
    EXPECT_TRUE(EventSystem::SendClick(target));
    EXPECT_EQ(log, (Log{"target:click", "target:click"}));
    EXPECT_FALSE(EventSystem::SendClick(scene.root()->sceneObject()));
}

TEST_F(EventSystemTest, PressingASelectableSelectsItAndPressingElsewhereDeselects) {
    RectTransform* field =
        AddRect(scene.root(), "field", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80});
    field->sceneObject()->AddComponent<Graphic>();
    field->sceneObject()->AddComponent<Selectee>(&log);
    scene.test.StepFrames(1);
    scene.Click(scene.ScreenOf({0, 0}));
    EXPECT_EQ(scene.events->currentSelectedGameObject(), field->sceneObject());
    // This point is inside the 1080 × 1920 canvas, whose edges are 540 and 960 from the centre,
    // but on no graphic. A press that hits nothing clears the selection.
    scene.Click(scene.ScreenOf({400, 800}));
    EXPECT_EQ(scene.events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(log, (Log{"field:select", "field:deselect"}));
}

TEST_F(EventSystemTest, DestroyedTargetGetsNoMoreEvents) {
    SceneObject* target = Target(scene.root(), "target", {0, 0}, {100, 100});
    scene.test.StepFrames(1);
    const Vector2 at = scene.ScreenOf({0, 0});
    scene.MoveTo(at);
    scene.Press(at);
    scene.test.StepFrames(1);
    // The target goes away between press and release, so the event system must drop its record of
    // the pressed object: neither up, click nor exit may follow. The two frames below leave time
    // for a late one to show.
    Destroy(target);
    scene.Release(at);
    scene.test.StepFrames(2);
    EXPECT_EQ(log, (Log{"target:enter", "target:down"}));
}
