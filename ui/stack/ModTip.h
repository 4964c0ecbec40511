#pragma once

#include "ui/stack/UIMod.h"

namespace ui {

// The tip layer: the toast is spawned on it, outside any page.
class ModTip final : public UIMod<ModTip> {
public:
    ModTip() = default;
    ModTip(const ModTip& other) = default;
};

}  // namespace ui
