#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/focus/FocusRoot.h"

namespace ui::focus {

class FocusItem;

// Focus items as the manager hands them round; an entry whose object was destroyed reads none.
using FocusItemList = std::vector<engine::Ref<FocusItem>>;

// The registered items of one root, in registration order.
struct FocusContainer {
    engine::Ref<FocusRoot> Root;
    FocusItemList Items;
};

}  // namespace ui::focus
