#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch: a click flips it, its graphic (the check mark) shows while it is on, and in
// a group turning it on turns the others off.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    [[nodiscard]] bool isOn() const { return isOn_; }
    // Sets the state; listeners hear a change when `notify`.
    void SetIsOn(bool on, bool notify = true);
    [[nodiscard]] Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);
    [[nodiscard]] ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    int AddValueChangedListener(std::function<void(bool)> listener);
    void RemoveValueChangedListener(int id);

    void OnPointerClick(PointerEventData& event) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowGraphic();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    ListenerList<bool> listeners_;
};

}  // namespace engine
