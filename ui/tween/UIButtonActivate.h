/*
 * Declares a button behaviour that reacts to clicks alone and sets another object active or
 * inactive.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/tween/UITweenEventInterface.h"

namespace ui {

// On a click, shows (`state` true) or hides `target`.
class UIButtonActivate : public engine::Behaviour, public UITweenEventInterface {
public:

    // Entering, pressing, releasing and leaving do not touch the target.
    void OnPointerEnter(engine::PointerEventData&) override {}
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnPointerExit(engine::PointerEventData&) override {}

    engine::Ref<engine::SceneObject> target;
    // Fixed, not toggled: a second click applies the same state again.
    bool state = true;
};

}  // namespace ui
