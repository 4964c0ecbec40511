/*
 * Groups registered items by root, chooses which one holds the focus and routes the remote's keys
 * to it. A registration or removal waits one frame, then sets _needUpdate; LateUpdate picks that
 * up and ReEvaluate chooses a target among the topmost items. Direction keys take another path:
 * the focused item's Get chooses among CurrentFocusItems. Both paths end in Focus, which does the
 * notifying. canUpdate gates the requests, and SetEnable(true) has to come before items register,
 * as Register ignores them until then.
 */
#include "ui/focus/FocusManager.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "ui/focus/FocusCancelItem.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusHomeItem.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusMenuItem.h"
#include "ui/focus/FocusShieldCancelItem.h"

namespace ui::focus {

FocusManager* FocusManager::Ins() {
    if (!_ins) {
        engine::SceneObject* object = engine::SceneObject::Create("FocusManager(AUTO)");
        engine::DontDestroyOnLoad(object);
        _ins = object->AddComponent<FocusManager>();
        // Sits on the same object because InitFocus looks it up with GetComponent.
        object->AddComponent<FocusInputListener>();
    }
    return _ins.Get();
}

void FocusManager::SetEnable(bool enable) {
    if (enable && !_Enable) InitFocus();
    _Enable = enable;
}

void FocusManager::InitFocus() {
    OnLoseFocus();
    clickEnable_ = true;
    backEnable_ = true;
    canUpdate = true;
    // A second switch-on finds the handlers already on the key reader and leaves them.
    if (FocusInputListener* listener = GetComponent<FocusInputListener>(); listener && connectedListener_ != listener) {
        ConnectKeys(*listener);
        connectedListener_ = listener;
    }
    // Replaces a callback assigned earlier, so a custom OnGetFocus has to be set after the
    // switch-on. The finger is looked up at each call and may be absent.
    OnGetFocus = [](FocusItem* item) {
        if (FocusFinger* finger = FocusFinger::Ins()) finger->SetData(item);
    };
}

// Adds handlers without removing earlier ones, so a second call on the same listener would make
// each key act twice; connectedListener_ guards against that.
void FocusManager::ConnectKeys(FocusInputListener& listener) {
    listener.OnPointerDown.Add([this] {
        if (CurrentFocusItem) CurrentFocusItem->OnPointerDown();
    });
    listener.OnPointerUp.Add([this] {
        if (CurrentFocusItem) CurrentFocusItem->OnPointerUp();
    });
    listener.OnBackDown.Add([this] { OnBack(true); });
    listener.OnBackUp.Add([this] { OnBack(false); });
    listener.OnMenu.Add([this] {
        if (!MenuItems.empty() && MenuItems.back()) MenuItems.back()->OnMenu();
    });
    listener.OnHome.Add([this] {
        if (!HomeItems.empty() && HomeItems.back()) HomeItems.back()->OnHome();
    });
    listener.OnLeft.Add([this] { OnDirection(static_cast<int>(FocusDirType::Left)); });
    listener.OnRight.Add([this] { OnDirection(static_cast<int>(FocusDirType::Right)); });
    listener.OnUp.Add([this] { OnDirection(static_cast<int>(FocusDirType::Up)); });
    listener.OnDown.Add([this] { OnDirection(static_cast<int>(FocusDirType::Down)); });
}

void FocusManager::OnDirection(int direction) {
    if (FocusItem* current = CurrentFocusItem.Get()) {
        const std::optional<FocusItemList> candidates = CurrentFocusItems();
        // Get returns the item itself when the focus stays, and Focus ignores that. Without
        // candidates the null list makes Get stay put.
        Focus(current->Get(static_cast<FocusDirType>(direction), candidates ? &*candidates : nullptr));
    } else {
        // With nothing focused, the key asks for a re-evaluation instead of a move.
        _needUpdate = canUpdate;
    }
}

FocusCancelItem* FocusManager::BackTarget() {
    if (CancelItems.empty()) return nullptr;
    FocusCancelItem* newest = CancelItems.back().Get();
    if (!newest) return nullptr;
    // While a shield is listed, the newest cancel item gets the key only if it shares the topmost
    // container's root. With the cancel item under root A and root B on top, back does nothing.
    if (!ShieldCancelItems.empty()) {
        const FocusContainer* last = LastFocusContainer();
        if (!last || newest->Root.Get() != last->Root.Get()) return nullptr;
    }
    return newest;
}

void FocusManager::OnBack(bool down) {
    // Looked up anew for down and for up, so the two can reach different items if the lists change
    // in between.
    if (FocusCancelItem* target = BackTarget()) {
        if (down)
            target->OnBackDown();
        else
            target->OnBackUp();
    }
}

void FocusManager::Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone) {
    if (!_Enable) return;
    // A null root is a group of its own, shared by items without a FocusRoot.
    auto container = std::ranges::find_if(Containers, [root](const FocusContainer& c) { return c.Root.Get() == root; });
    if (container == Containers.end()) {
        Containers.push_back({root, {}});
        // push_back may move the storage, so the iterator is taken again.
        container = Containers.end() - 1;
    }
    const bool listed = std::ranges::any_of(container->Items, [item](const auto& entry) { return entry.Get() == item; });
    if (item && !listed) container->Items.emplace_back(item);
    // Also called for an item already listed, as after a scene load. It has to precede the
    // routine's request, which would be dropped if updates were still held back.
    if (onDone) onDone();
    StartRoutine(UpdateListNextFrame());
}

void FocusManager::UnRegister(FocusRoot* root, FocusItem* item) {
    if (!_Enable) return;
    auto container = std::ranges::find_if(Containers, [root](const FocusContainer& c) { return c.Root.Get() == root; });
    if (container != Containers.end()) {
        // The item may be going away already: match it by what its handles were made from.
        if (item) std::erase_if(container->Items, [item](const auto& entry) { return entry.Origin() == item; });
        // A root that registers again later goes to the end of the list, and so wins ties in
        // LastFocusContainer.
        if (container->Items.empty()) Containers.erase(container);
    }
    StartRoutine(UpdateListNextFrame());
}

engine::Routine FocusManager::UpdateListNextFrame() {
    // Items registered in the same frame share one re-evaluation, since they set the same flag.
    co_await engine::WaitFrames{1};
    OnUpdateList();
}

void FocusManager::Focus(FocusItem* item) {
    if (item == CurrentFocusItem.Get()) return;
    // The old item is told while it is still CurrentFocusItem; the new one is told after the
    // switch.
    if (FocusItem* current = CurrentFocusItem.Get()) current->OnLostFocuse();
    CurrentFocusItem = item;
    if (item) item->OnFocused();
    if (!item)
        OnLoseFocus();
    else
        OnGetFocus(item);
}

void FocusManager::FocusDelayed(FocusItem* item) { StartRoutine(FocusAfterFrames(item)); }

// `item` is taken by value as a Ref, so the handle lives in the routine across the wait. If it is
// null by then, Focus(nullptr) clears the focus.
engine::Routine FocusManager::FocusAfterFrames(engine::Ref<FocusItem> item) {
    co_await engine::WaitFrames{4};
    FocusItem* current = CurrentFocusItem.Get();
    FocusItem* wanted = item.Get();
    if (!current || !wanted || current->Root.Get() == wanted->Root.Get()) Focus(wanted);
}

void FocusManager::AddFirstFocus(const std::string& path) {
    // Paths are stored once, so the single erase in RemoveFirstFocus is enough.
    if (!ContainsFirstFocus(path)) FirstFocusItems.push_back(path);
}

void FocusManager::RemoveFirstFocus(const std::string& path) {
    if (auto found = std::ranges::find(FirstFocusItems, path); found != FirstFocusItems.end()) FirstFocusItems.erase(found);
}

bool FocusManager::ContainsFirstFocus(const std::string& path) const {
    return std::ranges::find(FirstFocusItems, path) != FirstFocusItems.end();
}

// Items are pruned before containers because that may empty a container. The result points into
// Containers, so adding or erasing containers invalidates it.
FocusContainer* FocusManager::LastFocusContainer() {
    for (FocusContainer& container : Containers) std::erase_if(container.Items, [](const auto& item) { return !item; });
    std::erase_if(Containers, [](const FocusContainer& container) { return container.Items.empty(); });
    FocusContainer* last = nullptr;
    for (FocusContainer& container : Containers) {
        const int level = container.Root ? container.Root->PriorityLevel : 0;
        // On equal levels the later container wins: levels 0, 2, 2, 1 pick the third. A missing
        // root counts as level 0.
        if (!last || level >= (last->Root ? last->Root->PriorityLevel : 0)) last = &container;
    }
    return last;
}

std::optional<FocusItemList> FocusManager::LastFocusItems() {
    const FocusContainer* last = LastFocusContainer();
    if (!last) return std::nullopt;
    const FocusRoot* root = last->Root.Get();
    // A root with layer 0 or a positive priority stands alone. Otherwise the containers sharing
    // its layer are joined in creation order: a top root with layer 3 and priority 0 brings in all
    // of layer 3.
    if (!root || root->RootLayer == 0 || root->PriorityLevel > 0) return last->Items;
    FocusItemList items;
    for (const FocusContainer& container : Containers)
        if (container.Root && container.Root->RootLayer == root->RootLayer)
            items.insert(items.end(), container.Items.begin(), container.Items.end());
    return items;
}

std::optional<FocusItemList> FocusManager::CurrentFocusItems() const {
    const FocusItem* current = CurrentFocusItem.Get();
    if (!current) return std::nullopt;
    const FocusRoot* root = current->Root.Get();
    const int layer = root ? root->RootLayer : 0;
    FocusItemList items;
    bool matched = false;
    for (const FocusContainer& container : Containers) {
        const FocusRoot* other = container.Root.Get();
        // Layer 0 means the same root only, and a null root matches the null group. Unlike in
        // LastFocusItems, priority plays no part.
        const bool same = layer != 0 ? other && other->RootLayer == layer : other == root;
        if (!same) continue;
        matched = true;
        items.insert(items.end(), container.Items.begin(), container.Items.end());
    }
    // No matching container differs from an empty list: without a list Get keeps the item's mark,
    // with an empty one it drops it.
    if (!matched) return std::nullopt;
    return items;
}

void FocusManager::LateUpdate() {
    if (!_needUpdate) return;
    // Cleared first, so that a request made by a callback during ReEvaluate survives to the next
    // LateUpdate.
    _needUpdate = false;
    ReEvaluate();
}

// Tries four choices in turn: an active item with ForceFirstFocus, the current item if it is among
// the topmost items, an active item pressed before, then the first listed. So a new container on
// top takes the focus from an item below it, while one that merely joins the same layer leaves it
// alone unless it forces the focus.
void FocusManager::ReEvaluate() {
    FocusItem* target = nullptr;
    const std::optional<FocusItemList> items = Containers.empty() ? std::nullopt : LastFocusItems();
    if (items && !items->empty()) {
        const auto find = [&](auto wanted) -> FocusItem* {
            for (const auto& entry : *items)
                if (entry && wanted(*entry)) return entry.Get();
            return nullptr;
        };
        target = find([](FocusItem& item) { return item.IsActive() && item.ForceFirstFocus; });
        // No IsActive test here, so a current item that has turned inactive keeps the focus while
        // it stays listed.
        if (!target) target = find([this](FocusItem& item) { return &item == CurrentFocusItem.Get(); });
        if (!target)
            target = find([this](FocusItem& item) {
                return item.IsActive() && (ContainsFirstFocus(item.EncodeString()) || item.FirstFocus);
            });
        if (!target) target = items->front().Get();
    }
    if (target) target->UseLerpEffect = false;
    // With no items the target is null, which takes the focus away.
    Focus(target);
}

}  // namespace ui::focus
