#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UIVertex.h"

namespace ui {

// Base of the vertex effects for simple images: rewrites the six vertices of a simple image
// (bottom-left, top-left, top-right, top-right, bottom-right, bottom-left) whenever its graphic is
// rebuilt; any other mesh logs an error and is left as it is.
class SimpleImageEffect : public engine::Behaviour, public engine::IMeshModifier {
public:
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
    void ModifyMesh(engine::UIMesh& mesh) final;

protected:
    SimpleImageEffect() = default;
    SimpleImageEffect(const SimpleImageEffect& other) = default;

    virtual void ModifySimple(engine::UIMesh& mesh) = 0;
    // Rebuilds the graphic on this object before the next draw (after a setting changed).
    void MarkGraphicDirty();
};

}  // namespace ui
