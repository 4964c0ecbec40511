#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerSource.h"

namespace engine {

// Turns the pointer into UI events once a frame (in its Update): it raycasts the graphics under
// the pointer (only those that are raycast targets, on canvases with a GraphicRaycaster, under
// canvas groups that block raycasts, inside their masks; topmost by sorting layer, order and
// hierarchy first) and dispatches enter, exit, down, up, click, begin drag, drag, end drag and
// scroll to the hooks of EventInterfaces.h. It keeps the selected object, tells it every frame
// and hands it typed text. The event system enabled last is the current one.
//
//   SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
class EventSystem final : public Behaviour {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);

    [[nodiscard]] static EventSystem* current();

    // Where the pointer comes from; null (the default) reads the Input facade. Must outlive its use.
    void SetPointerSource(IPointerSource* source) { source_ = source; }
    // Pixels the pointer must move from the press before a drag begins.
    [[nodiscard]] float pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

    [[nodiscard]] SceneObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (null: none).
    void SetSelectedGameObject(SceneObject* object);

    // The graphics under a screen point, topmost first.
    [[nodiscard]] std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    [[nodiscard]] bool IsPointerOverGameObject() const { return static_cast<bool>(pointer_.pointerEnter); }
    [[nodiscard]] const PointerEventData& pointer() const { return pointer_; }

    // Sends a click to every click handler on `target` itself; false when it has none.
    static bool SendClick(SceneObject* target);
    // Queues typed text or an input-method composition for the selected object (next Update).
    void SubmitText(std::string utf8);
    void SubmitComposition(std::string utf8);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct TextEvent {
        std::string text;
        bool composition;
    };

    void ProcessPress(SceneObject* hit);
    void ProcessDrag();
    void ProcessRelease(SceneObject* hit);
    void HandleEnterAndExit(SceneObject* hit);
    void DeliverText();

    IPointerSource* source_ = nullptr;
    InputPointerSource inputSource_;
    float dragThreshold_ = 10;
    PointerEventData pointer_;
    std::vector<Ref<SceneObject>> hovered_;  // the entered object and its parents with enter hooks
    Ref<SceneObject> selected_;
    std::vector<TextEvent> text_;
    bool hasPosition_ = false;
};

}  // namespace engine
