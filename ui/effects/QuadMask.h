#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "ui/effects/ViewCorners.h"

namespace ui {

// A mask over a camera's whole view with a rectangular hole, as a child of the camera: the frame
// between the view and the hole is drawn with `Material`. The view is measured on the first
// frame; a later change of screen size or camera needs a new mask.
class QuadMask : public engine::Behaviour {
public:
    void Start() override;

    // The hole as a rectangle of screen pixels (origin bottom-left).
    void Set(const engine::Rect& screenRect);
    // A hole of `wh` pixels centred on the screen point of `worldPos`.
    void SetByWorld(engine::Vector3 worldPos, engine::Vector2 wh);

    // The view's corners at `depth` (bottom-left, top-left, top-right, bottom-right): values, so
    // two calls never share a buffer.
    [[nodiscard]] static std::array<engine::Vector3, 4> GetWorldCorners(const engine::Camera& cam, float depth,
                                                                        const engine::Transform* relativeTo = nullptr);
    [[nodiscard]] static engine::Vector2 screenSize();

    engine::Ref<engine::Camera> Camera;  // none: the camera on this object
    std::shared_ptr<engine::Material> Material;
    bool UseCameraZ = true;
    engine::Rect rect;  // the hole, local units

private:
    void UpdateMesh();

    std::shared_ptr<engine::Mesh> mesh;
    std::array<engine::Vector3, 8> verts{};  // outer corners 0–3, hole corners 4–7
    MaskView view_;
};

}  // namespace ui
