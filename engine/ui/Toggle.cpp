#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      isOn_(other.isOn_),
      graphic_(other.graphic_),
      group_(other.group_),
      listeners_(other.listeners_) {}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (on && group_ && isActiveAndEnabled()) group_->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (!notify) return;
    listeners_.Invoke(on);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ && isActiveAndEnabled()) group_->UnregisterToggle(*this);
    group_ = group;
    if (group_ && isActiveAndEnabled()) {
        group_->RegisterToggle(*this);
        if (isOn_) group_->NotifyToggleOn(*this, true);
    }
}

int Toggle::AddValueChangedListener(std::function<void(bool)> listener) {
    return listeners_.Add(std::move(listener));
}

void Toggle::RemoveValueChangedListener(int id) {
    listeners_.Remove(id);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (isOn_ && group_ && !group_->allowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (group_) group_->RegisterToggle(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (group_) group_->UnregisterToggle(*this);
}

void Toggle::ShowGraphic() {
    Graphic* check = graphic_.Get();
    if (!check) return;
    Color tint = check->tint();
    tint.a = isOn_ ? 1.0f : 0.0f;
    check->SetTint(tint);
}

}  // namespace engine
