#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Toggle.h"

namespace ui {

// Listeners of a tab's change: (active, the tab's customArg).
using TabBtnEvent = engine::ListenerList<bool, std::string>;

// A tab on a toggle: switching it on shows its pages and active node and switches off the other
// tabs among the toggle's siblings (their events first), so one tab of a row is active.
class TabBtn : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    // true switches the toggle on (which comes back through OnToggleOn); false does nothing.
    void SetActive(bool active);
    // The toggle's change: a tab that is not yet active becomes active.
    void OnToggleOn(bool active);

    engine::Ref<engine::SceneObject> activeNode;     // shown while active (optional)
    engine::Ref<engine::SceneObject> disactiveNode;  // shown while inactive (optional)
    std::vector<engine::Ref<engine::SceneObject>> contents;
    TabBtnEvent onActiveChange;
    std::string customArg;
    bool isActived = false;

private:
    void HandleData(bool active);

    engine::Ref<engine::Toggle> _toggle;
    int listener_ = 0;
};

}  // namespace ui
