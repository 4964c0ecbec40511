/*
 * Builds a frame-shaped mesh once in Start and afterwards moves only its four inner corners. Set
 * and SetByWorld both end in UpdateMesh, after HoleOf has turned screen pixels into local units
 * using the view measured in Start.
 */
#include "ui/effects/QuadMask.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace ui {
namespace {

// The frame between the outer quad (0–3) and the hole (4–7).
const std::vector<int> kFrame{5, 4, 0, 5, 0, 1, 6, 5, 1, 6, 1, 2, 7, 6, 2, 7, 2, 3, 4, 7, 3, 4, 3, 0};

template <class T>
T* TakeOrAdd(engine::SceneObject* object) {
    if (T* found = object->GetComponent<T>()) return found;
    return object->AddComponent<T>();
}

}  // namespace

std::array<engine::Vector3, 4> QuadMask::GetWorldCorners(const engine::Camera& cam, float depth,
                                                          const engine::Transform* relativeTo) {
    return ViewCorners(cam, depth, relativeTo);
}

engine::Vector2 QuadMask::screenSize() { return ScreenSize(); }

void QuadMask::Start() {
    if (!Camera) Camera = GetComponent<engine::Camera>();
    if (!Camera) {
        engine::Debug::LogError("camera not found");
        // The mesh stays null on this path, which makes every later Set return early.
        return;
    }
    // The object has to be in place before the view is measured relative to it.
    if (UseCameraZ) transform()->SetLocalPosition({0, 0, kMaskNearPlane});
    view_ = MeasureView(*Camera, kMaskNearPlane, *transform());
    // The hole starts out as large as the view, so the frame has no area and nothing is masked
    // until the first Set.
    for (int i = 0; i < 4; ++i) verts[i] = verts[i + 4] = view_.corners[i];
    mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({verts.begin(), verts.end()});
    // Eight triangles, two for each side of the frame; they stay valid because the vertex order
    // never changes.
    mesh->SetTriangles(kFrame);
    TakeOrAdd<engine::MeshFilter>(sceneObject())->SetMesh(mesh);
    TakeOrAdd<engine::MeshRenderer>(sceneObject())->SetSharedMaterial(Material);
}

void QuadMask::Set(const engine::Rect& screenRect) {
    // A hole requested before Start has built the mesh is dropped, not kept for later.
    if (!Camera || !mesh) return;
    rect = HoleOf(view_, *Camera, kMaskNearPlane, screenRect);
    UpdateMesh();
}

void QuadMask::SetByWorld(engine::Vector3 worldPos, engine::Vector2 wh) {
    if (Camera) Set(ScreenRectAround(*Camera, worldPos, wh));
}

void QuadMask::UpdateMesh() {
    const float x = rect.x;
    const float y = rect.y;
    // Hole corners follow the order of the outer ones, so corner n + 4 faces corner n as the
    // triangles expect. A hole at (1, 2) sized 3 by 4 puts vertex 6 at (4, 6).
    verts[4] = {x, y, 0};
    verts[5] = {x, y + rect.height, 0};
    verts[6] = {x + rect.width, y + rect.height, 0};
    verts[7] = {x + rect.width, y, 0};
    mesh->SetVertices({verts.begin(), verts.end()});
}

}  // namespace ui
