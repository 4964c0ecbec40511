/*
 * Collects the stack behaviours of one instance at construction and turns each stack event into
 * calls on them. The list is not refreshed, so a component added later hears nothing.
 */
#include "ui/stack/UIItem.h"

namespace ui {
namespace {

template <class Message>
void SendToEach(const std::vector<engine::Ref<IUIStackBehaviour>>& behaviours, Message message) {
    // Each reference is resolved just before its call, so a behaviour destroyed by an earlier
    // one's handler is skipped.
    for (const auto& behaviour : behaviours)
        if (IUIStackBehaviour* live = behaviour.Get()) message(*live);
}

}  // namespace

UIItem::UIItem(const engine::SceneObject* templ, engine::SceneObject* instance, engine::Canvas* canvas)
    : Template(const_cast<engine::SceneObject*>(templ)), Instance(instance), InstanceCanvas(canvas) {
    // Without an instance the list stays empty and messages do nothing.
    if (!instance) return;
    for (IUIStackBehaviour* behaviour : instance->GetComponents<IUIStackBehaviour>())
        UiStackBehaviours.emplace_back(behaviour);
}

void UIItem::SendEnterStack(const ShowArgs& args) const {
    SendToEach(UiStackBehaviours, [&](IUIStackBehaviour& behaviour) {
        // Both steps finish for one behaviour before the next hears anything. An exception from
        // ReceiveShowArgs, such as CallShowArgs throws on a mismatch, ends the loop, so later
        // behaviours are not shown.
        behaviour.OnUIShow(args);
        behaviour.ReceiveShowArgs(args);
    });
}

void UIItem::SendLeaveStack() const {
    SendToEach(UiStackBehaviours, [](IUIStackBehaviour& behaviour) { behaviour.OnUIClose(); });
}

void UIItem::SendBeenOverlay() const {
    SendToEach(UiStackBehaviours, [](IUIStackBehaviour& behaviour) { behaviour.OnUIPause(false); });
}

void UIItem::SendBeenCover() const {
    SendToEach(UiStackBehaviours, [](IUIStackBehaviour& behaviour) { behaviour.OnUIPause(true); });
}

void UIItem::SendDeOverlay() const {
    SendToEach(UiStackBehaviours, [](IUIStackBehaviour& behaviour) { behaviour.OnUIResume(false); });
}

void UIItem::SendDeCover() const {
    SendToEach(UiStackBehaviours, [](IUIStackBehaviour& behaviour) { behaviour.OnUIResume(true); });
}

}  // namespace ui
