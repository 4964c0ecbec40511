#include "engine/ui/Button.h"

namespace engine {

Button::Button(const Button& other)
    : Selectable(other), listeners_(other.listeners_) {}

int Button::AddClickListener(std::function<void()> listener) {
    return listeners_.Add(std::move(listener));
}

void Button::RemoveClickListener(int id) {
    listeners_.Remove(id);
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    listeners_.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace engine
