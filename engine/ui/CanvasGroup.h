#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class Transform;

// Settings for a whole subtree of UI: its alpha multiplies the alpha of every graphic below,
// `interactable` false disables the selectables below, `blocksRaycasts` false lets the pointer
// pass through every graphic below. Groups multiply down the tree until one ignores its parents.
class CanvasGroup final : public Behaviour {
public:
    CanvasGroup() { SetReceivesUpdates(false); }
    CanvasGroup(const CanvasGroup& other) = default;

    [[nodiscard]] float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    [[nodiscard]] bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    [[nodiscard]] bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // What the enabled groups on `transform` and above give it.
    [[nodiscard]] static float AlphaOf(const Transform* transform);
    [[nodiscard]] static bool InteractableAt(const Transform* transform);
    [[nodiscard]] static bool BlocksRaycastsAt(const Transform* transform);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
