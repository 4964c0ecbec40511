#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"

// Shows an on or an off picture for the toggle of its object, from its first change on.
class SettingToggle final : public engine::Behaviour {
public:
    SettingToggle() = default;
    SettingToggle(const SettingToggle& other) : engine::Behaviour(other), onNode(other.onNode), offNode(other.offNode) {}

    engine::Ref<engine::SceneObject> onNode;
    engine::Ref<engine::SceneObject> offNode;

    void Awake() override;
    void OnDestroy() override;
    void OnValueChange(bool value);
    void Refresh();

private:
    engine::Ref<engine::Toggle> _toggle;
    int listener_ = 0;
};
