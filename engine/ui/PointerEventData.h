#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class Graphic;

// A graphic under the pointer.
struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Vector3 worldPosition;
    Vector2 screenPosition;
    SortKey key;  // higher draws on top
    [[nodiscard]] bool isValid() const { return static_cast<bool>(object); }
};

// The state of the pointer handed to every pointer hook. Positions are screen pixels with the
// origin at the bottom-left. Objects are weak: a handler may destroy what it was told about.
class PointerEventData {
public:
    Vector2 position;
    Vector2 delta;  // movement since the last frame
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    double clickTime = 0;  // real seconds of the last click
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;

    Ref<SceneObject> pointerEnter;     // the object under the pointer
    Ref<SceneObject> pointerPress;     // the object that took the press
    Ref<SceneObject> rawPointerPress;  // the object under the pointer at the press
    Ref<SceneObject> pointerDrag;      // the object being dragged
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

}  // namespace engine
