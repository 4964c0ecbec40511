/*
 * Collects pointer, press and selection flags from event callbacks and derives the visible state
 * from them on demand, so no state is stored that could go stale. Update compares the state's tint
 * with the current fade target each time it runs and starts a new fade when they differ. Setters
 * and canvas group changes therefore need no notification of their own.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Copies settings only; the pointer flags and the fade start afresh.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_),
      transition_(other.transition_),
      colors_(other.colors_) {}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableAt(transform());
}

// The order is the priority. A held press counts only while the pointer is inside: moving off
// shows Selected or Normal, and coming back shows Pressed again.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (down_ && inside_) return State::Pressed;
    if (selected_) return State::Selected;
    if (inside_) return State::Highlighted;
    return State::Normal;
}

// Leaves selected_ alone; that flag changes in OnSelect and OnDeselect.
void Selectable::Select() {
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(sceneObject());
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
    // Starts as a finished fade, so the first Update shows the state's colour at once instead of
    // fading in from white.
    fadeFrom_ = fadeTo_ = TargetTint();
    fadeElapsed_ = colors_.fadeDuration;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    inside_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    inside_ = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    down_ = true;
    Select();
}

void Selectable::OnPointerUp(PointerEventData&) {
    down_ = false;
}

void Selectable::OnDisable() {
    // Without this, a widget disabled in mid-press would come back still looking pressed.
    inside_ = down_ = selected_ = false;
    if (Graphic* graphic = targetGraphic_.Get(); graphic && transition_ == Transition::ColorTint)
        graphic->SetTint(Color::White());
}

Color Selectable::TargetTint() const {
    Color tint = colors_.normalColor;
    switch (currentState()) {
        case State::Normal:
            tint = colors_.normalColor;
            break;
        case State::Highlighted:
            tint = colors_.highlightedColor;
            break;
        case State::Pressed:
            tint = colors_.pressedColor;
            break;
        case State::Selected:
            tint = colors_.selectedColor;
            break;
        case State::Disabled:
            tint = colors_.disabledColor;
            break;
    }
    return tint * colors_.colorMultiplier;
}

// The tint fades to the state's colour over the fade duration of real time.
void Selectable::Update() {
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic || transition_ != Transition::ColorTint) return;
    const Color target = TargetTint();
    if (target != fadeTo_) {
        // Starts from the tint on screen, so a fade interrupted halfway turns to the new colour
        // without a jump.
        fadeFrom_ = graphic->tint();
        fadeTo_ = target;
        fadeElapsed_ = 0;
    }
    fadeElapsed_ += Time::unscaledDeltaTime();
    // With a duration of 0.1, 0.025 seconds in gives t = 0.25; a duration of zero skips the
    // division and jumps to the target.
    const float t = colors_.fadeDuration > 0 ? Mathf::Clamp01(fadeElapsed_ / colors_.fadeDuration) : 1.0f;
    graphic->SetTint(Color::Lerp(fadeFrom_, fadeTo_, t));
}

}  // namespace engine
