/*
 * Draws a root canvas by collecting the graphics of its tree, dropping those that are invisible,
 * empty or outside their clip, and submitting the remaining meshes run by run. The entry supplies
 * each graphic's layer and order, while the root's own key supplies the hierarchy slot.
 */
#include <span>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

// Graphics keep the canvas order inside the root's slot of the hierarchy: the draw list's sort
// is stable, so they draw in the order they are handed in.
void Canvas::Submit(DrawList& list, const SortKey& key) {
    // The root's walk already includes nested canvases, so submitting here too would draw their
    // graphics twice.
    if (!isRootCanvas()) return;
    std::vector<GraphicEntry> entries;
    std::uint32_t hierarchy = 0;
    CollectGraphics(*this, hierarchy, entries);
    for (const GraphicEntry& entry : entries) {
        Graphic& graphic = *entry.graphic;
        // Tested before the mesh is requested, so fully transparent graphics cost no mesh work.
        if (entry.alpha <= 0) continue;
        const Graphic::WorldMesh& mesh = graphic.WorldMeshFor(entry.alpha);
        if (mesh.vertices.empty()) continue;
        std::shared_ptr<const Material> material = graphic.material();
        if (entry.clip) {
            if (!mesh.bounds.Overlaps(*entry.clip)) continue;
            material = entry.mask->ClipMaterial(*entry.clip);
        }
        const SortKey graphicKey{entry.key.layerValue, entry.key.order, key.hierarchy};
        const std::span<const Vertex> vertices(mesh.vertices);
        const std::span<const int> indices(mesh.indices);
        for (const Graphic::WorldMesh::Run& run : mesh.runs) {
            // Each run takes its own slice of vertices but the leading part of the indices. A run
            // with first 6 and count 6 uses vertices 6 to 11 with indices 0 to 5, so index values
            // count from the start of the run's slice.
            list.Submit({.key = graphicKey,
                         .objectLayer = graphic.sceneObject()->layer(),
                         .material = material,
                         .texture = graphic.TextureAt(run.texture),
                         .vertices = vertices.subspan(run.first, run.count),
                         .indices = indices.first(run.count)});
        }
    }
}

}  // namespace engine
