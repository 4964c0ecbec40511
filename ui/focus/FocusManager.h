#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/focus/FocusContainer.h"
#include "ui/focus/FocusRoot.h"

namespace ui::focus {

class FocusCancelItem;
class FocusHomeItem;
class FocusInputListener;
class FocusItem;
class FocusMenuItem;
class FocusShieldCancelItem;

// Owns the focus: the registered items grouped by root, the focused item, the back, menu and
// home key targets and the memory of pressed items. Lives on "FocusManager(AUTO)", kept across
// scene loads, with the key reader beside it. Everything is off until Enable is turned on: then
// items register, the focus is chosen one frame after every (un)registration, in LateUpdate,
// and the keys move and press it. Main thread only.
//
//   FocusManager::Ins()->SetEnable(true);   // the development option --focus does this
class FocusManager final : public engine::Behaviour {
public:
    FocusManager() = default;
    FocusManager(const FocusManager& other) = default;

    // The instance; the first call makes its object (with the key reader).
    [[nodiscard]] static FocusManager* Ins();
    static void SetIns(FocusManager* manager) { _ins = manager; }
    // The instance when it exists, without making one (for hooks that run at teardown).
    [[nodiscard]] static FocusManager* Existing() { return _ins.Get(); }

    [[nodiscard]] bool Enable() const { return _Enable; }
    // Off to on runs InitFocus first; turning it off changes nothing else.
    void SetEnable(bool enable);
    [[nodiscard]] bool ClickEnable() const { return clickEnable_; }
    void SetClickEnable(bool enable) { clickEnable_ = enable; }
    [[nodiscard]] bool BackEnable() const { return backEnable_; }
    [[nodiscard]] bool CanUpdate() const { return canUpdate; }
    void SetCanUpdate(bool canUpdateNow) { canUpdate = canUpdateNow; }

    // Nothing while the switch is off (onDone is then not called).
    void Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone = nullptr);
    void UnRegister(FocusRoot* root, FocusItem* item);
    // Moves the focus to `item` (null: none) and tells both items and the callbacks.
    void Focus(FocusItem* item);
    // Four frames later focuses `item`, unless another root's item holds the focus meanwhile.
    void FocusDelayed(FocusItem* item);
    void AddFirstFocus(const std::string& path);
    void RemoveFirstFocus(const std::string& path);
    [[nodiscard]] bool ContainsFirstFocus(const std::string& path) const;
    // Asks for a re-evaluation at the next LateUpdate, unless updates are held back.
    void OnUpdateList() { _needUpdate = canUpdate; }
    void InitFocus();

    // The candidates of the direction keys: the items of the focused item's navigation space.
    [[nodiscard]] std::optional<FocusItemList> CurrentFocusItems() const;
    // The topmost container; drops destroyed items and emptied containers first.
    [[nodiscard]] FocusContainer* LastFocusContainer();
    // The items the focus is chosen among at re-evaluation.
    [[nodiscard]] std::optional<FocusItemList> LastFocusItems();

    void LateUpdate() override;

    std::function<void()> OnLoseFocus = [] {};
    std::function<void(FocusItem*)> OnGetFocus = [](FocusItem*) {};
    std::vector<engine::Ref<FocusCancelItem>> CancelItems;
    std::vector<engine::Ref<FocusShieldCancelItem>> ShieldCancelItems;
    std::vector<engine::Ref<FocusMenuItem>> MenuItems;
    std::vector<engine::Ref<FocusHomeItem>> HomeItems;
    std::vector<std::string> FirstFocusItems;  // encoded paths of the items pressed last
    std::vector<FocusContainer> Containers;    // in creation order
    engine::Ref<FocusItem> CurrentFocusItem;

private:
    void ReEvaluate();
    void ConnectKeys(FocusInputListener& listener);
    void OnDirection(int direction);
    void OnBack(bool down);
    // The cancel item the back key goes to, or null.
    [[nodiscard]] FocusCancelItem* BackTarget();
    engine::Routine UpdateListNextFrame();
    engine::Routine FocusAfterFrames(engine::Ref<FocusItem> item);

    bool _needUpdate = false;
    static inline engine::Ref<FocusManager> _ins;
    bool _Enable = false;
    bool clickEnable_ = false;
    bool backEnable_ = false;
    bool canUpdate = false;
    engine::Ref<FocusInputListener> connectedListener_;  // the key reader the handlers are on
};

}  // namespace ui::focus
