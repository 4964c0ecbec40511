#include "ui/effects/DarkHole.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/base/TransformExtensionMethods.h"
#include "ui/effects/ViewCorners.h"

namespace ui {
namespace {

constexpr float kDepth = kMaskNearPlane + 1;
constexpr std::size_t kVertexCount = 12;

}  // namespace

void DarkHole::Awake() { ins_ = this; }

void DarkHole::OnDestroy() {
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
    foundation::TransformExtensionMethods::CounteractLocalScale(*transform());
    std::array<engine::Vector3, 4> corners = ViewCorners(*cam, kDepth);  // bottom-left, top-left, top-right, bottom-right
    for (engine::Vector3& corner : corners) {
        corner = corner - transform()->position();
        corner.z = 0;
    }
    cornerScreen = {engine::Vector3::Distance(corners[1], corners[2]), engine::Vector3::Distance(corners[0], corners[1])};
    screenRate = cornerScreen.x > 0 ? static_cast<float>(cam->pixelWidth()) / cornerScreen.x : 1;
    verts = mesh->vertices();
    verts[0] = corners[2];
    verts[1] = corners[1];
    verts[2] = corners[3];
    verts[3] = corners[0];
    mesh->SetVertices(verts);
    mesh->SetColors(std::vector<engine::Color>(kVertexCount, engine::Color(1, 1, 1, Alpha)));
    return true;
}

void DarkHole::Set(const engine::Rect& screenRect) {
    if (!SetUp()) return;
    const engine::Vector3 p = cam->ScreenToViewportPoint({screenRect.x, screenRect.y, kDepth});
    rect = {cornerScreen.x * (p.x - 0.5f), (p.y - 0.5f) * cornerScreen.y, screenRect.width / screenRate,
            screenRect.height / screenRate};
    UpdateMesh();
}

void DarkHole::SetByWorld(engine::Vector3 worldPos, engine::Vector2 wh) {
    if (!cam) return;
    const engine::Vector3 screen = cam->WorldToScreenPoint(worldPos);
    Set({screen.x - wh.x / 2, screen.y - wh.y / 2, wh.x, wh.y});
}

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
    mesh->SetColors(std::vector<engine::Color>(kVertexCount, engine::Color(1, 1, 1, Alpha)));
}

}  // namespace ui
