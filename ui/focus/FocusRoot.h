#pragma once

#include "engine/core/Component.h"

namespace ui::focus {

// Marks the root object of a screen or panel: every focus item and back-key target lies under
// one. The container of the root with the highest PriorityLevel is the topmost; roots that share
// a RootLayer other than 0 form one navigation space.
class FocusRoot final : public engine::Component {
public:
    FocusRoot() = default;
    FocusRoot(const FocusRoot& other) = default;

    int PriorityLevel = 0;
    int RootLayer = 0;  // 0: the root stands alone
};

}  // namespace ui::focus
