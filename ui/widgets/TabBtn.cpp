/*
 * Keeps one tab of a row active by following the toggle's change event. SetActive only moves the
 * toggle; the work is done in HandleData, which updates this tab's node, turns off its sibling
 * tabs, then switches the pages and notifies listeners.
 */
#include "ui/widgets/TabBtn.h"

#include "engine/core/Transform.h"

namespace ui {

void TabBtn::Awake() {
    _toggle = GetComponent<engine::Toggle>();
    if (_toggle) listener_ = _toggle->AddValueChangedListener([this](bool on) { OnToggleOn(on); });
}

void TabBtn::OnDestroy() {
    if (_toggle && listener_) _toggle->RemoveValueChangedListener(listener_);
}

void TabBtn::SetActive(bool active) {
    if (active && _toggle) _toggle->SetIsOn(true);
}

void TabBtn::OnToggleOn(bool active) {
    // The toggle going off is ignored here: a tab is closed only by a sibling's HandleData(false).
    if (active && !isActived) HandleData(true);
}

void TabBtn::HandleData(bool active) {
    if (activeNode) activeNode->SetActive(active);
    if (disactiveNode) disactiveNode->SetActive(!active);
    isActived = active;
    // Only an activation visits the siblings, so the HandleData(false) calls below go no deeper.
    if (active && _toggle && _toggle->transform()->parent()) {
        const std::vector<engine::Transform*> siblings = _toggle->transform()->parent()->children();
        for (engine::Transform* sibling : siblings) {
            if (!sibling->sceneObject()->activeInHierarchy()) continue;
            auto* other = sibling->sceneObject()->GetComponent<TabBtn>();
            if (other && other != this) other->HandleData(false);
        }
    }
    for (const auto& page : contents) {
        if (page) page->SetActive(active);
    }
    onActiveChange.Invoke(active, customArg);
}

}  // namespace ui
