/*
 * Opens and closes groups of screens on a list of pages, with the instances drawn from the
 * inherited pool. Overlay adds a group to the last page and Cover starts a new page. Back and
 * BackTo take groups off through CloseTopGroup, then tell whatever was uncovered. Hooks run inside
 * these calls, so the order of steps decides what state of the stack a hook sees.
 */
#include "ui/stack/UIStack.h"

#include <list>

#include "engine/core/Debug.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/base/SceneObjectExtension.h"

namespace ui {

// Copies the settings only. Pages and ThisCanvas keep their defaults, so a copy starts without
// screens and looks up its own canvas in Awake.
UIStack::UIStack(const UIStack& other)
    : UIPool(other),
      CreateGroupSceneObject(other.CreateGroupSceneObject),
      CreateCanvasPerObject(other.CreateCanvasPerObject),
      CanvasSortOffset(other.CanvasSortOffset) {}

void UIStack::Awake() {
    UIPool::Awake();
    ThisCanvas = GetComponent<engine::Canvas>();
}

std::shared_ptr<UIGroup> UIStack::Overlay(const std::vector<const engine::SceneObject*>& templates,
                                          const ShowArgs& args) {
    if (Pages.empty()) Pages.emplace_back();
    if (!Pages.back().Groups.empty()) Pages.back().Groups.back()->SendBeenOverlay();
    auto group = std::make_shared<UIGroup>(*this, templates);
    Pages.back().Groups.push_back(group);
    // Runs once the group is on the page, so its items are counted, and before the enter hooks,
    // which then see the new orders.
    UpdateCanvasOrder();
    group->SendEnterStack(args);
    return group;
}

std::shared_ptr<UIGroup> UIStack::Cover(const std::vector<const engine::SceneObject*>& templates, bool destroyBefore,
                                        const ShowArgs& args) {
    (void)destroyBefore;
    if (!Pages.empty()) {
        // The hooks run before the page is hidden; Back and BackTo mirror this by showing the page
        // before SendDeCover.
        Pages.back().SendBeenCover();
        Pages.back().SetInstancesActive(false);
    }
    auto group = std::make_shared<UIGroup>(*this, templates);
    Pages.emplace_back().Groups.push_back(group);
    UpdateCanvasOrder();
    group->SendEnterStack(args);
    return group;
}

bool UIStack::CloseTopGroup(bool destroy) {
    // The group leaves its page (and an emptied page the stack) before its hooks run, so a hook
    // that opens or closes screens finds the stack in order.
    std::list<std::shared_ptr<UIGroup>>& groups = Pages.back().Groups;
    // This copy keeps the group alive after pop_back, for the hooks and Despawn below.
    const std::shared_ptr<UIGroup> group = groups.back();
    groups.pop_back();
    // Read before Pages.pop_back, which destroys the page that groups refers to.
    const bool emptied = groups.empty();
    if (emptied) Pages.pop_back();
    group->SendLeaveStack();
    group->Despawn(destroy);
    return emptied;
}

void UIStack::Back(bool destroy) {
    if (Pages.empty()) {
        engine::Debug::LogError("没有任何界面可以回退");
        return;
    }
    if (!CloseTopGroup(destroy)) {
        // The leave hooks have already run and may have changed the stack, so emptiness is tested
        // again.
        if (!Pages.empty() && !Pages.back().Groups.empty()) Pages.back().Groups.back()->SendDeOverlay();
        UpdateCanvasOrder();
        return;
    }
    if (Pages.empty()) return;
    Pages.back().SetInstancesActive(true);
    Pages.back().SendDeCover();
    UpdateCanvasOrder();
}

void UIStack::BackTo(const std::shared_ptr<UIGroup>& group, bool destroy) {
    if (Pages.empty()) {
        engine::Debug::LogError("fail");
        return;
    }
    bool crossed = false;
    bool overlayRemoved = false;
    while (!Pages.empty() && Pages.back().Groups.back() != group) {
        const bool popped = CloseTopGroup(destroy);
        crossed = crossed || popped;
        // Only the last close counts. With pages [A, B] and [C], BackTo(A) closes C (crossed
        // becomes true), then B (overlayRemoved becomes true), so A hears both SendDeCover and
        // SendDeOverlay.
        overlayRemoved = !popped;
    }
    if (Pages.empty()) return;
    if (crossed) {
        Pages.back().SetInstancesActive(true);
        Pages.back().SendDeCover();
    }
    if (overlayRemoved) group->SendDeOverlay();
    UpdateCanvasOrder();
}

void UIStack::UpdateCanvasOrder() {
    if (!CreateCanvasPerObject || Pages.empty()) return;
    const int layer = ThisCanvas ? ThisCanvas->sortingLayerID() : 0;
    const int base = ThisCanvas ? ThisCanvas->sortingOrder() : 0;
    int k = 0;
    for (const auto& group : Pages.back().Groups) {
        for (const UIItem& item : group->Items) {
            if (!item.Instance || !item.Instance->activeSelf() || !item.InstanceCanvas) continue;
            item.InstanceCanvas->SetOverrideSorting(true);
            item.InstanceCanvas->SetSortingLayerID(layer);
            // With base 100 and CanvasSortOffset 20, three visible instances get 100, 120 and 140;
            // skipped items use up no step.
            item.InstanceCanvas->SetSortingOrder(base + CanvasSortOffset * k);
            ++k;
        }
    }
}

UIItem UIStack::TemplateToUIItem(const engine::SceneObject* templ, engine::Transform* parent) {
    engine::SceneObject* instance = UIPool::Spawn(templ);
    // The item still records its template; UpdateCanvasOrder passes over items without an
    // instance.
    if (!instance) return UIItem(templ, nullptr, nullptr);
    if (parent) instance->transform()->SetParent(parent, true);
    engine::Canvas* canvas = nullptr;
    if (CreateCanvasPerObject) {
        canvas = foundation::SceneObjectExtension::GetOrAddComponent<engine::Canvas>(*instance);
        foundation::SceneObjectExtension::GetOrAddComponent<engine::GraphicRaycaster>(*instance);
    }
    return UIItem(templ, instance, canvas);
}

}  // namespace ui
