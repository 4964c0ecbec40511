#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Vertex.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Texture;

// Something drawn on a canvas: a mesh built from the graphic's rectangle and settings, kept until
// something changes (colour, size, a setting of the kind, a mesh modifier), then rebuilt once
// before the next draw. Only dirty graphics are rebuilt; drawing a clean one copies its cached
// world-space vertices (recomputed when the placement or the faded alpha changed).
class Graphic : public Behaviour {
public:
    Graphic();
    Graphic(const Graphic& other);

    [[nodiscard]] Color color() const { return color_; }
    void SetColor(Color color);
    // Hit by the pointer; when false the pointer passes through.
    [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // None: the UI default.
    [[nodiscard]] const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // A colour multiplied in at drawing without a rebuild (the selectables' colour transitions).
    [[nodiscard]] Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // None: plain white.
    [[nodiscard]] virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
    // The texture of the vertices marked `slot`; the main texture unless the kind has several.
    [[nodiscard]] virtual std::shared_ptr<Texture> TextureAt(int slot) const;
    [[nodiscard]] RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above the graphic.
    [[nodiscard]] Canvas* canvas() const;

    // Marks the mesh for a rebuild before the next draw.
    void SetVerticesDirty() { dirty_ = true; }
    [[nodiscard]] bool IsDirty() const;
    // The local mesh, rebuilt first when dirty.
    const UIMesh& Mesh();
    // How many times the mesh was built (for tests and benchmarks).
    [[nodiscard]] int rebuildCount() const { return rebuildCount_; }

    // Whether a world point on the canvas plane hits this graphic.
    [[nodiscard]] virtual bool Raycast(Vector3 worldPoint) const;

    // The mesh in world units with the tint and `alpha` applied, as a triangle list: runs of
    // vertices that share a texture, their world bounds, and the indices 0, 1, 2, … to draw a run.
    struct WorldMesh {
        struct Run {
            int texture = 0;
            int first = 0;
            int count = 0;
        };
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::vector<Run> runs;
        Rect bounds;
    };
    const WorldMesh& WorldMeshFor(float alpha);

    void OnEnable() override { dirty_ = true; }

protected:
    // Builds the mesh; the default is the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(UIMesh& mesh);
    // A kind's own reason to rebuild besides changed settings and size (a text's pixel scale).
    [[nodiscard]] virtual bool NeedsRebuild() const { return false; }
    // The rectangle of the graphic's RectTransform in its own space.
    [[nodiscard]] Rect LocalRect() const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;

    UIMesh mesh_;
    bool dirty_ = true;
    Rect builtRect_;
    std::uint64_t meshVersion_ = 0;
    int rebuildCount_ = 0;

    WorldMesh world_;
    std::uint64_t worldMeshVersion_ = ~0ull;
    std::uint64_t worldPlacement_ = ~0ull;
    Color worldTint_;
    float worldAlpha_ = -1;
};

}  // namespace engine
