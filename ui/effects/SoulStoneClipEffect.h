#pragma once

#include "ui/effects/SimpleImageEffect.h"

namespace ui {

// Cuts the bottom-left and top-right corners off a simple image, each by a quarter of its width
// and of its height.
class SoulStoneClipEffect : public SimpleImageEffect {
public:
    float half = 0;    // kept as set; no effect on the shape
    float sort = 0;    // kept as set; no effect on the shape
    float longer = 0;  // kept as set; no effect on the shape

protected:
    void ModifySimple(engine::UIMesh& mesh) override;
};

}  // namespace ui
