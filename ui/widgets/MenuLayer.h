#pragma once

#include "engine/core/Ref.h"
#include "ui/stack/UIStack.h"

namespace ui {

// The kept menu layer that screens and dialogs open on. The menu layer registers itself when it
// wakes (and the widgets that live under it are attached to its object, see KeptWidgets); the
// back button and the back key step back on it.
class MenuLayer {
public:
    static void Register(UIStack& layer) { layer_ = &layer; }
    // The registered layer; none before one registered and once it is destroyed.
    [[nodiscard]] static UIStack* Ins() { return layer_.Get(); }

private:
    static inline engine::Ref<UIStack> layer_;
};

}  // namespace ui
