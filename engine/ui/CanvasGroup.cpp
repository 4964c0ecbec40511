/*
 * Combines the enabled groups from a transform upwards into one alpha, one interactable flag and
 * one raycast flag, each query passing its own visitor to the same upward walk.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Calls visit(group) for each enabled group from `transform` up, until one ignores its parents
// or visit returns false.
template <class Visit>
void ForEachGroup(const Transform* transform, Visit visit) {
    for (const Transform* at = transform; at; at = at->parent()) {
        for (CanvasGroup* group : at->sceneObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // Tested after the visit, so a group that ignores its parents still counts itself; the
            // return leaves both loops.
            if (group->ignoreParentGroups()) return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

float CanvasGroup::AlphaOf(const Transform* transform) {
    // Groups of 0.5 and 0.8 give 0.4; no group at all gives 1.
    float alpha = 1;
    ForEachGroup(transform, [&](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const Transform* transform) {
    bool interactable = true;
    ForEachGroup(transform, [&](const CanvasGroup& group) {
        // Plain assignment is enough for a logical AND: the walk continues only while the value is
        // true, so the first false one ends it and stands.
        interactable = group.interactable();
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const Transform* transform) {
    bool blocks = true;
    ForEachGroup(transform, [&](const CanvasGroup& group) {
        blocks = group.blocksRaycasts();
        return blocks;
    });
    return blocks;
}

}  // namespace engine
