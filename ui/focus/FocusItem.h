#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "ui/focus/FocusContainer.h"
#include "ui/focus/FocusDirType.h"
#include "ui/focus/FocusRoot.h"

namespace ui::focus {

// A focusable UI element (a button, a tab, a list cell). Two frames after it is enabled (and after
// every scene load) it registers with the focus manager under its FocusRoot; disabled, it leaves.
// It finds its neighbour in a direction (blocked directions, explicit neighbours, then a scored
// search over the candidates) and turns OK presses into clicks on its own object.
//
//   auto* item = button->sceneObject()->AddComponent<FocusItem>();
//   item->Right = otherItem;   // optional explicit neighbour
class FocusItem : public engine::Behaviour {
public:
    FocusItem() = default;
    FocusItem(const FocusItem& other) = default;

    // The best candidate in `direction` (need not be a unit vector), or null.
    [[nodiscard]] virtual FocusItem* Search(engine::Vector3 direction, const FocusItemList* candidates);
    // The press: a click on its object when effects and clicks are on; marks it pressed.
    virtual void DoPointerClick();
    // Whether it may take the focus now: its image a raycast target, not greyed and visible (with
    // its own canvas group), its object active, itself enabled, and its own flag set.
    [[nodiscard]] virtual bool IsActive() const;
    // The item that should take the focus; itself when the focus stays.
    [[nodiscard]] virtual FocusItem* Get(FocusDirType direction, const FocusItemList* candidates);
    virtual void SetIsActive(bool active) { isActive = active; }
    virtual void OnPointerUp() { DoPointerClick(); }
    virtual void OnFocused();
    virtual void OnLostFocuse();
    virtual void FindRoot();
    virtual void OnPointerDown() {}
    // The middle of its rectangle (or of ForceFocusPos unless `ignorePos`) plus OffsetPos, world.
    [[nodiscard]] virtual engine::Vector3 GetFocusPos(bool ignorePos) const;

    void HoldFirst();
    void ReleaseFirst();
    [[nodiscard]] static float WeightByDot(float dot) { return dot > 0.9f ? 1000 : 1000 * dot; }
    // The names of the root's object, the grandparent, the parent and the item, run together; a
    // missing one adds nothing.
    [[nodiscard]] std::string EncodeString() const;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    bool ForceFirstFocus = false;
    bool FirstFocus = false;
    bool TraceFirstFocus = false;
    engine::Ref<FocusRoot> Root;
    engine::Ref<engine::RectTransform> Target;
    engine::Vector2 OffsetPos;
    engine::Ref<engine::RectTransform> ForceFocusPos;
    bool IsShowEffect = true;
    bool UseLerpEffect = true;
    bool IgnoreAlpha = false;
    float DisWeight = 1;
    float AngleWeight = 1;
    float RootWeight = 0;
    float Dot = 0.2f;
    bool DisableLeft = false;
    engine::Ref<FocusItem> Left;
    bool DisableRight = false;
    engine::Ref<FocusItem> Right;
    bool DisableUp = false;
    engine::Ref<FocusItem> Up;
    bool DisableDown = false;
    engine::Ref<FocusItem> Down;
    std::function<void()> OnLoseFocus = [] {};
    std::function<void()> OnGetFocus = [] {};

protected:
    // Get's first steps: itself without candidates or in a blocked direction (its mark kept),
    // else the explicit neighbour when that can take the focus; null leaves it to the search.
    FocusItem* LinkedStep(FocusDirType direction, const FocusItemList* candidates);
    // Get's last step: the search in `direction` over `candidates`, leaving the item's mark.
    FocusItem* SearchAndLeave(FocusDirType direction, const FocusItemList* candidates);
    // The neighbour search: candidates whose alignment with `direction` is above `minDot` score
    // DisWeight / distance + AngleWeight × alignment + `bonus` (+ RootWeight under the same
    // root); the strictly best positive score wins, the earlier on a tie.
    using Bonus = std::function<float(FocusItem& candidate, float dot, float closeness)>;
    FocusItem* SearchScored(engine::Vector3 direction, const FocusItemList* candidates, float minDot,
                            const Bonus& bonus);
    // Whether the item and `other` have the same parent, or `other` is a child of the item.
    [[nodiscard]] bool IsSiblingOrChild(const FocusItem& other) const;
    [[nodiscard]] engine::RectTransform* OwnRect() const;

private:
    [[nodiscard]] bool IsBlocked(FocusDirType direction) const;
    [[nodiscard]] FocusItem* Neighbour(FocusDirType direction) const;
    void OnSceneLoaded();
    engine::Routine RegisterStep();

    bool isActive = true;
    int sceneLoadedListener_ = 0;
};

}  // namespace ui::focus
