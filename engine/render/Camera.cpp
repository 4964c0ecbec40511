
/*
 * Keeps the running engine's list of enabled cameras and turns a camera's settings into a
 * projection and a render view. Enabling adds to the list, disabling or destroying removes from
 * it, and the static lookups read it. The projection is built anew on each call, so a moved camera
 * or resized screen counts from the next call.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include <algorithm>

namespace engine {
namespace {

// The running engine's enabled cameras in the order they were enabled.
struct EnabledCameras {
    // Plain pointers that own nothing, which is why the destructor has to take its camera out.
    std::vector<Camera*> list;
};
std::vector<Camera*>& Enabled() { return Engine::Current().Local<EnabledCameras>().list; }

}  // namespace

// Copies the settings only; the copy enters the list through its own OnEnable.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      orthographicSize_(other.orthographicSize_),
      backgroundColor_(other.backgroundColor_),
      clearsBackground_(other.clearsBackground_),
      cullingMask_(other.cullingMask_),
      depth_(other.depth_),
      rect_(other.rect_) {}

Camera::~Camera() {
    // The list lives in the current engine, so it can be reached only while there is one.
    if (Engine::HasCurrent()) std::erase(Enabled(), this);
}

void Camera::OnEnable() {
    // The search keeps a repeated call from listing the camera twice.
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

// The first match in the list wins. A camera disabled and enabled again goes to the back, so
// another tagged one may then be found first.
Camera* Camera::main() {
    for (Camera* camera : Enabled()) {
        if (!camera->IsDestroyed() && camera->sceneObject() && camera->sceneObject()->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Enabled()) {
        if (!camera->IsDestroyed() && camera->isActiveAndEnabled()) cameras.push_back(camera);
    }
    // The stable sort keeps the list order among equal depths: 0, -1, 0 becomes -1 and then the
    // two zeros as they stood.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return cameras;
}

int Camera::pixelWidth() const { return static_cast<int>(Projection().pixelWidth()); }
int Camera::pixelHeight() const { return static_cast<int>(Projection().pixelHeight()); }

OrthographicProjection Camera::Projection() const {
    OrthographicProjection projection;
    projection.orthographicSize = orthographicSize_;
    projection.position = transform() ? transform()->position() : Vector3{};
    projection.viewportX = rect_.x;
    projection.viewportY = rect_.y;
    projection.viewportWidth = rect_.width;
    projection.viewportHeight = rect_.height;
    // At least 1 each way, so the projection does not get an output size of zero.
    projection.outputWidth = std::max(Screen::width(), 1);
    projection.outputHeight = std::max(Screen::height(), 1);
    return projection;
}

RenderView Camera::View() const {
    RenderView view = Projection().ToRenderView();
    view.clear = clearsBackground_;
    const Color32 background(backgroundColor_);
    view.clearColor[0] = background.r;
    view.clearColor[1] = background.g;
    view.clearColor[2] = background.b;
    view.clearColor[3] = background.a;
    view.cullingMask = cullingMask_;
    return view;
}

}  // namespace engine
