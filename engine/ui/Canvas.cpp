
/*
 * Keeps the current engine's enabled canvases and fits each root canvas to its camera's view.
 * Enabling and disabling maintain a shared list, from which RootCanvases picks the roots that
 * ForceUpdateCanvases places before the layouts run. Camera, plane distance and scale factor are
 * read from the root by climbing through ParentCanvas, so the values stored in a nested canvas
 * have no effect while it is nested.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"
#include <algorithm>

namespace engine {
namespace {
// Enabled canvases in enable order; a canvas leaves when disabled or destroyed.
struct EnabledCanvases {
    std::vector<Canvas*> list;
};
std::vector<Canvas*>& Enabled() { return Engine::Current().Local<EnabledCanvases>().list; }
}  // namespace

// Membership of the enabled list is not copied: a copy joins it through its own OnEnable.
Canvas::Canvas(const Canvas& other)
    : Renderer(other),
      camera_(other.camera_),
      planeDistance_(other.planeDistance_),
      scaleFactor_(other.scaleFactor_),
      overrideSorting_(other.overrideSorting_) {}

void Canvas::OnEnable() {
    LayoutSystem::Ensure();
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

std::optional<OrthographicProjection> Canvas::camera() const {
    const Canvas* root = this;
    while (const Canvas* parent = root->ParentCanvas()) root = parent;
    const Camera* camera = root->camera_.Get();
    if (!camera) return std::nullopt;
    return camera->Projection();
}

float Canvas::scaleFactor() const {
    const Canvas* parent = ParentCanvas();
    return parent ? parent->scaleFactor() : scaleFactor_;
}

// The search starts at the parent transform, so a canvas is never its own parent. Disabled
// canvases are passed over and the climb goes on, so disabling a middle canvas attaches those
// below it to the next enabled one.
Canvas* Canvas::ParentCanvas() const {
    const Transform* parent = transform() ? transform()->parent() : nullptr;
    for (; parent; parent = parent->parent()) {
        Canvas* canvas = parent->sceneObject()->GetComponent<Canvas>();
        if (canvas && canvas->isActiveAndEnabled()) return canvas;
    }
    return nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = root->ParentCanvas()) root = parent;
    return root;
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* at = this;
    // With root R, A overriding below R and B plain below A, B stops at A and never reaches R.
    while (!at->overrideSorting_) {
        const Canvas* parent = at->ParentCanvas();
        if (!parent) break;
        at = parent;
    }
    return *at;
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(this);
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    const auto view = camera();
    // Without a camera, screen pixels serve directly as world coordinates; WorldToScreenPoint
    // mirrors this.
    if (!view) return {screen.x, screen.y, 0};
    const Canvas* root = this;
    while (const Canvas* parent = root->ParentCanvas()) root = parent;
    return view->ScreenToWorldPoint({screen.x, screen.y, root->planeDistance_});
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    const auto view = camera();
    if (!view) return {world.x, world.y};
    const Vector3 screen = view->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void Canvas::UpdatePlacement() {
    if (!isRootCanvas()) return;
    // The scaler goes first because the scale and size below both derive from scaleFactor_.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        scaler->Apply(*this);
    RectTransform* rect = rectTransform();
    const auto view = camera();
    if (!rect || !view) return;
    const float pixelWidth = view->pixelWidth();
    const float pixelHeight = view->pixelHeight();
    // Both pixelHeight and scaleFactor_ are divisors below.
    if (pixelWidth <= 0 || pixelHeight <= 0 || scaleFactor_ <= 0) return;
    // With orthographicSize 5, 1000 pixels of height and factor 2, a pixel is 0.01 world units and
    // a canvas unit 0.02. The rectangle is 500 units tall, and 500 × 0.02 gives the view's height
    // of 10.
    const float worldPerPixel = 2 * view->orthographicSize / pixelHeight;
    const float unit = worldPerPixel * scaleFactor_;
    const Vector3 scale{unit, unit, unit};
    if (rect->localScale() != scale) rect->SetLocalScale(scale);
    const Vector3 position = view->position + Vector3{0, 0, planeDistance_};
    if (rect->position() != position) rect->SetPosition(position);
    const Vector2 size{pixelWidth / scaleFactor_, pixelHeight / scaleFactor_};
    if (rect->rect().size() != size) {
        // With both anchors at the centre, the size delta is the whole size, whatever the parent
        // measures.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(size);
    }
}

std::vector<Canvas*> Canvas::RootCanvases() {
    // Callers get their own vector, so a canvas enabled or disabled during their loop does not
    // disturb the iteration.
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Enabled())
        if (!canvas->IsDestroyed() && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            roots.push_back(canvas);
    return roots;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : RootCanvases()) canvas->UpdatePlacement();
    LayoutRebuilder::RebuildAll();
}

}  // namespace engine
