/*
 * Builds a two-level tree: a root with the canvas, its scaler and the finger component, and a
 * child whose image is the visible dot. Only the root is marked to be kept across scene loads, and
 * the child stays with it.
 */
#include "app/FocusPointer.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/menu/MenuCanvasCamera.h"
#include "ui/focus/FocusFinger.h"

namespace app {
namespace {

constexpr int kSortingOrder = 30000;      // above every screen
constexpr float kDotSize = 56;            // canvas units of the 1080 × 1920 reference
constexpr engine::Color kDot{1.0f, 0.80f, 0.26f, 0.85f};

}  // namespace

void CreateFocusPointer() {
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("FocusFinger");
    engine::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    root->AddComponent<MenuCanvasCamera>();

    auto* dot = engine::RectTransform::Of(engine::SceneObject::CreateWith<engine::RectTransform>("Pointer"));
    dot->SetParent(root->transform(), false);
    dot->SetSizeDelta({kDotSize, kDotSize});
    auto* image = dot->sceneObject()->AddComponent<engine::Image>();
    image->SetColor(kDot);
    // The dot is drawn over the screens, so as a raycast target it would take pointer hits meant
    // for the element beneath it.
    image->SetRaycastTarget(false);
    // Added last because it needs the finished dot to move.
    root->AddComponent<FocusFinger>()->traContent = dot;
}

}  // namespace app
