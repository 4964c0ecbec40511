#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"

namespace engine {

class Material;

// Cuts the graphics below it (and the pointer's hits on them) to its own rectangle. Graphics
// wholly outside are not drawn at all. The cut is the axis-aligned world bounds of the rectangle.
class RectMask2D final : public Behaviour {
public:
    RectMask2D() { SetReceivesUpdates(false); }
    RectMask2D(const RectMask2D& other) : Behaviour(other) { SetReceivesUpdates(false); }

    [[nodiscard]] Rect WorldClipRect() const;
    // The clipping material for a world rectangle (a mask's, or nested masks' intersection).
    [[nodiscard]] std::shared_ptr<Material> ClipMaterial(const Rect& worldRect);

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
