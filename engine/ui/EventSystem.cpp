
/*
 * Turns one pointer sample per frame, plus queued text, into calls on the event hooks of UI
 * components. Update raycasts once and feeds the topmost hit to hover, press, release and scroll,
 * while the drag follows the target chosen at the press. The steps share pointer_, which carries
 * the press, drag and click state from frame to frame, so their order matters. Text is delivered
 * last, to whatever is selected by then.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/TextInput.h"
#include <algorithm>

namespace engine {
namespace {

constexpr double kDoubleClickSeconds = 0.3;

// Enabled event systems, last enabled last.
struct EnabledEventSystems {
    std::vector<EventSystem*> list;
};
// The list belongs to the current engine, so separate engines do not see each other's event
// systems.
std::vector<EventSystem*>& Systems() { return Engine::Current().Local<EnabledEventSystems>().list; }

// The graphic's nearest canvas is the one asked, so a nested canvas needs a raycaster of its own
// for its graphics to be hit.
bool HasRaycaster(const Canvas* canvas) {
    if (!canvas) return false;
    const auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->enabled();
}

}  // namespace

// A copy takes over the drag threshold but not the pointer state, hover list, selection or queued
// text.
EventSystem::EventSystem(const EventSystem& other) : Behaviour(other), dragThreshold_(other.dragThreshold_) {}

// The latest enabled system wins; when it is disabled, the one enabled before it becomes current
// again.
EventSystem* EventSystem::current() {
    return Systems().empty() ? nullptr : Systems().back();
}

void EventSystem::OnEnable() {
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Systems(), this);
    hovered_.clear();
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    if (selected_ == object) return;
    SceneObject* previous = selected_.Get();
    // Stored before either hook runs, so a hook that asks for the selection sees the new object,
    // and selecting that object again from a hook returns at once.
    selected_ = object;
    ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    std::vector<GraphicEntry> entries;
    // One counter runs across all roots, so at equal layer and order the graphics of a later root
    // rank above those of an earlier one.
    std::uint32_t hierarchy = 0;
    for (Canvas* root : Canvas::RootCanvases()) CollectGraphics(*root, hierarchy, entries);
    std::vector<RaycastResult> hits;
    for (const GraphicEntry& entry : entries) {
        Graphic& graphic = *entry.graphic;
        if (!graphic.raycastTarget() || !entry.blocksRaycasts || !HasRaycaster(entry.canvas)) continue;
        // Converted per entry because canvases under different roots may face different cameras.
        const Vector3 world = entry.canvas->ScreenToWorldPoint(screenPosition);
        if (entry.clip && !(world.x >= entry.clip->xMin() && world.x <= entry.clip->xMax() &&
                            world.y >= entry.clip->yMin() && world.y <= entry.clip->yMax()))
            continue;
        if (!graphic.Raycast(world)) continue;
        hits.push_back({.object = graphic.sceneObject(),
                        .graphic = &graphic,
                        .canvas = entry.canvas,
                        .worldPosition = world,
                        .screenPosition = screenPosition,
                        .key = entry.key});
    }
    // Sorted from the highest key down, the reverse of drawing order, so the front element is the
    // graphic drawn on top.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return b.key < a.key; });
    return hits;
}

// Clicks the target directly, with no raycast, press or release. The event is a copy of the
// current pointer state, so the live state stays as it was, and without an event system a default
// one is used.
bool EventSystem::SendClick(SceneObject* target) {
    PointerEventData event;
    if (EventSystem* system = current()) event = system->pointer_;
    event.pointerPress = target;
    event.clickCount = 1;
    return ExecuteEvents::Execute<IPointerClickHandler>(
        target, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
}

void EventSystem::SubmitText(std::string utf8) {
    text_.push_back({std::move(utf8), false});
}

void EventSystem::SubmitComposition(std::string utf8) {
    // Shares one queue with committed text, so the two kinds arrive in the order they were
    // submitted.
    text_.push_back({std::move(utf8), true});
}

// One frame of the pointer: hover, press, drag, release, scroll, then the selected object.
// The drag runs before the release so the last movement reaches the dragged object.
void EventSystem::Update() {
    // A source that has been set takes the place of the built-in one.
    const PointerSample sample =
        (source_ ? *source_ : static_cast<IPointerSource&>(inputSource_)).SamplePointer();
    // The first sample has no earlier position to compare with, so its delta is zero rather than a
    // jump.
    pointer_.delta = hasPosition_ ? sample.position - pointer_.position : Vector2::Zero();
    pointer_.position = sample.position;
    pointer_.scrollDelta = sample.scrollDelta;
    hasPosition_ = true;

    const std::vector<RaycastResult> hits = RaycastAll(sample.position);
    pointer_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    SceneObject* hit = pointer_.pointerCurrentRaycast.object.Get();

    HandleEnterAndExit(hit);
    // Press and release are tested separately, so a tap that begins and ends within one sample
    // still goes through both steps in order.
    if (sample.pressed) ProcessPress(hit);
    ProcessDrag();
    if (sample.released) ProcessRelease(hit);
    if (pointer_.scrollDelta != Vector2::Zero())
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit,
                                                        [&](IScrollHandler& h) { h.OnScroll(pointer_); });

    // Runs after the press handling, so text arriving in the frame of a press goes to the newly
    // selected object.
    TextInput::DrainInto(*this);
    DeliverText();
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected_.Get(),
                                                   [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

void EventSystem::ProcessPress(SceneObject* hit) {
    pointer_.eligibleForClick = true;
    // Movement made before the press must not count as dragging.
    pointer_.delta = Vector2::Zero();
    pointer_.dragging = false;
    // Restored on each press, since a component may switch it off in the potential-drag hook
    // below; the drag then begins without waiting for movement.
    pointer_.useDragThreshold = true;
    pointer_.pressPosition = pointer_.position;
    pointer_.pointerPressRaycast = pointer_.pointerCurrentRaycast;

    // Pressing elsewhere than on the selected object deselects it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.Get())
        SetSelectedGameObject(nullptr);

    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
    // An object that handles clicks but not presses is still remembered, because the release
    // compares against it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    // Unscaled time keeps the double-click window independent of game speed. The interval runs
    // from press to press, and a gap of 0.3 s or more starts again at 1.
    const double now = Time::unscaledTime();
    if (pressed && pressed == pointer_.pointerPress.Origin() &&
        now - pointer_.clickTime < kDoubleClickSeconds)
        ++pointer_.clickCount;
    else
        pointer_.clickCount = 1;
    pointer_.clickTime = now;

    pointer_.pointerPress = pressed;
    pointer_.rawPointerPress = hit;
    // Looked up independently of the pressed object: with a button inside a scroll view, the
    // button can hold the press while the view is the drag target.
    pointer_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        pointer_.pointerDrag.Get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
}

void EventSystem::ProcessDrag() {
    SceneObject* dragged = pointer_.pointerDrag.Get();
    if (!dragged) return;
    bool began = false;
    if (!pointer_.dragging) {
        // Measured from the press position and not per frame, so slow movement adds up. A move of
        // (3, 4) has length 5: it begins a drag at threshold 5 but not at 10.
        const Vector2 moved = pointer_.position - pointer_.pressPosition;
        if (pointer_.useDragThreshold && moved.Magnitude() < dragThreshold_) return;
        ExecuteEvents::Execute<IBeginDragHandler>(dragged,
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        pointer_.dragging = true;
        began = true;
    }
    // A drag takes the press from whatever else got it: a button under a scroll view does not click.
    if (SceneObject* pressed = pointer_.pointerPress.Get(); pressed && pressed != dragged) {
        // The pressed object gets its release now, so it can leave its pressed state. Clearing
        // pointerPress afterwards keeps this from repeating on the next frame and leaves
        // ProcessRelease nothing to click.
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
        pointer_.eligibleForClick = false;
        pointer_.pointerPress = nullptr;
        pointer_.rawPointerPress = nullptr;
    }
    // The frame that begins a drag sends OnDrag even with a zero delta; later frames send it when
    // the pointer has moved. The target is read again because the hooks above may have changed it.
    if (began || pointer_.delta != Vector2::Zero())
        ExecuteEvents::Execute<IDragHandler>(pointer_.pointerDrag.Get(),
                                             [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::ProcessRelease(SceneObject* hit) {
    SceneObject* pressed = pointer_.pointerPress.Get();
    // The release goes to the object that took the press, wherever the pointer is now.
    ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the press and the release to resolve to the same object. Pressing a button's
    // label and releasing on its icon both lead up to the button, so it clicks; releasing outside
    // it does not.
    if (pressed && pressed == clickHandler && pointer_.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    if (pointer_.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(pointer_.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    // Reset after the hooks, which can still read the press and drag state while they run.
    pointer_.eligibleForClick = false;
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    pointer_.dragging = false;
}

// Exits go to the hovered objects that are not above the new one, enters to the new object's
// chain up to the first already hovered parent.
void EventSystem::HandleEnterAndExit(SceneObject* hit) {
    // An empty hit is not skipped even when pointerEnter is empty too: the entered object may have
    // been destroyed while parents of it are still hovered and await their exit.
    if (hit == pointer_.pointerEnter.Get() && hit) return;
    // Holds the hit object first, then its parents up to the top.
    std::vector<SceneObject*> chain;
    for (Transform* at = hit ? hit->transform() : nullptr; at; at = at->parent())
        chain.push_back(at->sceneObject());
    const auto inChain = [&](const SceneObject* object) {
        return std::find(chain.begin(), chain.end(), object) != chain.end();
    };

    // Moving from button A to button B in the same panel exits A, keeps the panel here and enters
    // B, so the panel sees neither an exit nor a second enter.
    std::vector<Ref<SceneObject>> stay;
    for (const Ref<SceneObject>& hovered : hovered_) {
        if (!hovered) continue;
        if (inChain(hovered.Get())) {
            stay.push_back(hovered);
            continue;
        }
        ExecuteEvents::Execute<IPointerExitHandler>(
            hovered.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
    }
    hovered_ = stay;
    pointer_.pointerEnter = hit;
    for (SceneObject* object : chain) {
        const bool already = std::any_of(hovered_.begin(), hovered_.end(),
                                         [&](const Ref<SceneObject>& h) { return h == object; });
        // Parents of an object that is already hovered were handled when it was entered, so the
        // climb can stop.
        if (already) break;
        // An object joins the hover list when Execute reports that the enter hook was handled, and
        // the exits above go to that list alone.
        if (ExecuteEvents::Execute<IPointerEnterHandler>(
                object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); }))
            hovered_.push_back(object);
    }
}

void EventSystem::DeliverText() {
    std::vector<TextEvent> events;
    // Taking the whole queue first means text submitted by a handler waits for the next delivery
    // instead of growing the vector being iterated.
    events.swap(text_);
    for (const TextEvent& event : events) {
        // The selection is read for each event, so if a handler changes it, the remaining text
        // goes to the new object.
        ExecuteEvents::Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) {
            if (event.composition)
                h.OnTextComposition(event.text);
            else
                h.OnTextInput(event.text);
        });
    }
}

}  // namespace engine
