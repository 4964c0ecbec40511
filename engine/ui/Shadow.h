#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIVertex.h"

namespace engine {

// A copy of the graphic's mesh drawn under it, moved by `effectDistance` (canvas units) in the
// effect colour; with `useGraphicAlpha` the copy also takes each vertex's alpha.
class Shadow : public Behaviour, public IMeshModifier {
public:
    Shadow() { SetReceivesUpdates(false); }
    Shadow(const Shadow& other) = default;

    [[nodiscard]] Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color color);
    [[nodiscard]] Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 distance);
    [[nodiscard]] bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool use);

    void ModifyMesh(UIMesh& mesh) override;
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }

protected:
    // Appends to `out` a copy of `source` moved by `offset` in the effect colour.
    void AppendCopy(const UIMesh& source, Vector2 offset, UIMesh& out) const;
    // Marks the graphic beside the effect for a rebuild.
    void Invalidate();

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

// Four copies of the mesh, one towards each diagonal by `effectDistance`, under the original.
class Outline final : public Shadow {
public:
    Outline() = default;
    Outline(const Outline& other) = default;

    void ModifyMesh(UIMesh& mesh) override;
};

}  // namespace engine
