#pragma once

#include <list>
#include <memory>

#include "ui/stack/UIGroup.h"

namespace ui {

// One page of the stack: its groups from the lowest (first) to the top one (last). A page on the
// stack is never empty.
class UIPage {
public:
    std::list<std::shared_ptr<UIGroup>> Groups;

    // To every item of every group, first group to last.
    void SendBeenCover() const;
    void SendDeCover() const;
    void SetInstancesActive(bool active) const;
};

}  // namespace ui
