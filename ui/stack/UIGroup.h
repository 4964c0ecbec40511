#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/stack/UIItem.h"

namespace ui {

class UIStack;

// The screens opened together by one overlay or cover, in the order of their templates, under a
// holder object of their own (when the stack makes one). Messages go item by item.
class UIGroup {
public:
    // Spawns an instance of every template through the stack, then tells the stack.
    UIGroup(UIStack& stack, const std::vector<const engine::SceneObject*>& templates);

    std::vector<UIItem> Items;
    engine::Ref<engine::SceneObject> GroupObject;  // none when the stack makes no holder objects
    UIStack* Stack;                                // the stack that owns the group

    void SendEnterStack(const ShowArgs& args) const;
    void SendLeaveStack() const;
    void SendBeenOverlay() const;
    void SendDeOverlay() const;
    void SendBeenCover() const;
    void SendDeCover() const;
    // Every live instance activated or deactivated.
    void SetInstancesActive(bool active) const;
    // Returns every instance to the stack's pool, then destroys the holder object.
    void Despawn(bool destroy);
    // A fresh instance of every item's template under the holder (no stack operation uses it).
    void Spawn();
};

}  // namespace ui
