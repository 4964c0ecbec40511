#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "ui/effects/ViewCorners.h"

namespace ui {

// A dimming veil over a camera's view with a rectangular hole, on a 12-vertex mesh from its
// object's mesh filter: 0 top-right, 1 top-left, 2 bottom-right, 3 bottom-left of the view; 4 and
// 8 top-right, 5 and 9 top-left, 6 and 10 bottom-left, 7 and 11 bottom-right of the hole. The
// triangles come with the mesh. The view is measured again at every Set.
class DarkHole : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override { SetUp(); }
    void OnDestroy() override;

    void Set(const engine::Rect& screenRect);
    void SetByWorld(engine::Vector3 worldPos, engine::Vector2 wh);

    [[nodiscard]] static DarkHole* ins() { return ins_.Get(); }

    engine::Rect rect;  // the hole, local units
    float Alpha = 0.5f;
    engine::Ref<engine::Camera> cam;

private:
    bool SetUp();
    void UpdateMesh();

    std::shared_ptr<engine::Mesh> mesh;
    std::vector<engine::Vector3> verts;
    MaskView view_;
    static inline engine::Ref<DarkHole> ins_;
};

}  // namespace ui
