#pragma once

#include "ui/stack/UIBehaviour.h"

namespace ui {

// Fades its screen in from black when it opens (unless onlyOnResume) and when a page that
// covered it closes.
class UIFadeIn : public UIBehaviour {
public:
    void OnUIShow(const ShowArgs& args) override;
    void OnUIResume(bool fromCover) override;

    bool onlyOnResume = false;
};

}  // namespace ui
