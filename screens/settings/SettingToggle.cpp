/*
 * Keeps two nodes in step with the Toggle on the same object by rereading its state on every
 * change.
 */
#include "screens/settings/SettingToggle.h"

void SettingToggle::Awake() {
    _toggle = GetComponent<engine::Toggle>();
    if (!_toggle) return;
    const engine::Ref<SettingToggle> self = this;
    // Holds a Ref, so a change after this component is gone does nothing.
    listener_ = _toggle->AddValueChangedListener([self](bool value) {
        if (SettingToggle* toggle = self.Get()) toggle->OnValueChange(value);
    });
}

void SettingToggle::OnDestroy() {
    if (_toggle && listener_) _toggle->RemoveValueChangedListener(listener_);
}

void SettingToggle::OnValueChange(bool value) {
    (void)value;
    Refresh();
}

// Without a toggle this counts as off.
void SettingToggle::Refresh() {
    const bool on = _toggle && _toggle->isOn();
    if (onNode) onNode->SetActive(on);
    if (offNode) offNode->SetActive(!on);
}
