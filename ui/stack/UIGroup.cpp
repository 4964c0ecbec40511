/*
 * Builds a set of screens and treats them as one. The constructor makes the holder if the stack
 * wants one, has the stack turn each template into an item, and reports the group once Items is
 * complete. Messages then pass through one helper that visits the items in template order.
 */
#include "ui/stack/UIGroup.h"

#include "engine/core/Objects.h"
#include "engine/ui/RectTransform.h"
#include "ui/stack/UIStack.h"

namespace ui {
namespace {

template <class Message>
void SendToLive(const std::vector<UIItem>& items, Message message) {
    // Items without a live instance are skipped, so one lost screen does not keep the others from
    // hearing the message.
    for (const UIItem& item : items)
        if (item.Instance) message(item);
}

}  // namespace

UIGroup::UIGroup(UIStack& stack, const std::vector<const engine::SceneObject*>& templates) : Stack(&stack) {
    if (stack.CreateGroupSceneObject) {
        engine::SceneObject* holder = engine::SceneObject::CreateWith<engine::RectTransform>("Group");
        auto* rect = engine::RectTransform::Of(holder);
        rect->SetParent(stack.transform(), false);
        // Anchors on the parent's opposite corners with zero offsets make the holder fill the
        // stack's rectangle and follow its size.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        GroupObject = holder;
    }
    engine::Transform* parent = GroupObject ? GroupObject->transform() : nullptr;
    for (const engine::SceneObject* templ : templates) Items.push_back(stack.TemplateToUIItem(templ, parent));
    stack.OnUIGroupCreated(*this);
}

void UIGroup::SendEnterStack(const ShowArgs& args) const {
    SendToLive(Items, [&](const UIItem& item) { item.SendEnterStack(args); });
}
void UIGroup::SendLeaveStack() const {
    SendToLive(Items, [](const UIItem& item) { item.SendLeaveStack(); });
}
void UIGroup::SendBeenOverlay() const {
    SendToLive(Items, [](const UIItem& item) { item.SendBeenOverlay(); });
}
void UIGroup::SendDeOverlay() const {
    SendToLive(Items, [](const UIItem& item) { item.SendDeOverlay(); });
}
void UIGroup::SendBeenCover() const {
    SendToLive(Items, [](const UIItem& item) { item.SendBeenCover(); });
}
void UIGroup::SendDeCover() const {
    SendToLive(Items, [](const UIItem& item) { item.SendDeCover(); });
}

void UIGroup::SetInstancesActive(bool active) const {
    // Only existence is tested, not activity, so instances deactivated earlier are still reached
    // and can be activated again.
    SendToLive(Items, [active](const UIItem& item) { item.Instance->SetActive(active); });
}

void UIGroup::Despawn(bool destroy) {
    // Instances go back first, because destroying the holder takes along whatever is still
    // parented under it.
    for (const UIItem& item : Items) Stack->Despawn(item.Instance.Get(), destroy);
    engine::Destroy(GroupObject.Get());
}

void UIGroup::Spawn() {
    for (UIItem& item : Items) {
        // The qualified call starts the lookup in UIPool and bypasses virtual dispatch.
        item.Instance = Stack->UIPool::Spawn(item.Template.Get());
        if (item.Instance && GroupObject) item.Instance->transform()->SetParent(GroupObject->transform(), true);
    }
}

}  // namespace ui
