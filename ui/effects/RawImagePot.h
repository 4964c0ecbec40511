#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/RawImage.h"

namespace ui {

// A raw image that can be put back to a fixed size on a single anchor point.
class RawImagePot : public engine::RawImage {
public:
    void SetOriginSize();

    engine::Vector2 OriginSize{100, 100};
};

}  // namespace ui
