/*
 * Fits a ready-made 12-vertex mesh to the camera's view and cuts a hole in it. Each Set runs SetUp
 * again, which places the object, measures the view and writes the outer corners, then turns the
 * screen rectangle into local units and writes the hole corners.
 */
#include "ui/effects/DarkHole.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/base/TransformExtensionMethods.h"

namespace ui {
namespace {

// Placing, measuring and hole conversion must all use this same depth.
constexpr float kDepth = kMaskNearPlane + 1;
constexpr std::size_t kVertexCount = 12;

}  // namespace

void DarkHole::Awake() { ins_ = this; }

void DarkHole::OnDestroy() {
    // If a second veil has woken since, the slot belongs to it and must survive the older one's
    // end.
    if (ins_.Origin() == static_cast<const engine::Object*>(this)) ins_ = nullptr;
}

bool DarkHole::SetUp() {
    if (!cam) {
        engine::Debug::LogError("camera is null ,darkhole will be disable!");
        return false;
    }
    auto* filter = GetComponent<engine::MeshFilter>();
    mesh = filter ? filter->mesh() : nullptr;
    if (!mesh || mesh->vertices().size() != kVertexCount) {
        engine::Debug::LogError("DarkHole: " + sceneObject()->name() + " needs a mesh of 12 vertices");
        return false;
    }
    transform()->SetLocalPosition({0, 0, kDepth});
    // Position and scale are settled before measuring, because the view is measured relative to
    // this transform.
    foundation::TransformExtensionMethods::CounteractLocalScale(*transform());
    view_ = MeasureView(*cam, kDepth, *transform());  // corners bottom-left, top-left, top-right, bottom-right
    // Starting from the mesh's own vertices keeps the hole corners 4 to 11 as they are until
    // UpdateMesh writes them.
    verts = mesh->vertices();
    verts[0] = view_.corners[2];
    verts[1] = view_.corners[1];
    verts[2] = view_.corners[3];
    verts[3] = view_.corners[0];
    mesh->SetVertices(verts);
    mesh->SetColors(std::vector<engine::Color>(kVertexCount, engine::Color(1, 1, 1, Alpha)));
    return true;
}

void DarkHole::Set(const engine::Rect& screenRect) {
    if (!SetUp()) return;
    rect = HoleOf(view_, *cam, kDepth, screenRect);
    UpdateMesh();
}

void DarkHole::SetByWorld(engine::Vector3 worldPos, engine::Vector2 wh) {
    if (cam) Set(ScreenRectAround(*cam, worldPos, wh));
}

// Needs a successful SetUp first, which guarantees the mesh and all 12 entries of verts.
void DarkHole::UpdateMesh() {
    const float x = rect.x;
    const float y = rect.y;
    const float w = rect.width;
    const float h = rect.height;
    verts[4] = verts[8] = {x + w, y + h, 0};
    verts[5] = verts[9] = {x, y + h, 0};
    verts[6] = verts[10] = {x, y, 0};
    verts[7] = verts[11] = {x + w, y, 0};
    mesh->SetVertices(verts);
    // Colours are written again with the vertices, so a changed Alpha shows from the next Set.
    mesh->SetColors(std::vector<engine::Color>(kVertexCount, engine::Color(1, 1, 1, Alpha)));
}

}  // namespace ui
