#pragma once

#include "ui/stack/ShowArgs.h"

namespace ui {

// What a component of a screen hears from the screen stack. Pause(true) and Resume(true): a page
// covered it and went; Pause(false) and Resume(false): a group on its page overlaid it and went.
class IUIStackBehaviour {
public:
    virtual ~IUIStackBehaviour() = default;
    virtual void OnUIShow(const ShowArgs& args) = 0;
    virtual void OnUIClose() = 0;
    virtual void OnUIPause(bool cover) = 0;
    virtual void OnUIResume(bool fromCover) = 0;
    // The typed show step, right after OnUIShow: a screen with an OnUIShowArgs operation overrides
    // this with CallShowArgs (ShowArgs.h). None by default.
    virtual void ReceiveShowArgs(const ShowArgs& args) { (void)args; }
};

}  // namespace ui
