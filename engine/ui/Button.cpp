#include "engine/ui/Button.h"

namespace engine {

Button::Button(const Button& other)
    : Selectable(other), listeners_(other.listeners_), nextId_(other.nextId_) {}

int Button::AddClickListener(std::function<void()> listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void Button::RemoveClickListener(int id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // A listener may add or remove listeners: call a copy.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) listener.action();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace engine
