/*
 * Builds the busy indicator, the black fader and the toast template in code, from rectangles,
 * images and text. Rect makes every rectangle, and Layer adds the canvas, raycaster and backing
 * image that the two full-screen widgets share. Each builder ends by adding the widget's component
 * and handing it the parts it drives. Attach builds the kept widgets at once, while the toast is
 * registered as a template under a name.
 */
#include "ui/widgets/KeptWidgets.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Black.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/WaitTip.h"

namespace ui {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

// Anchors are set before size and position because both are measured against them. A null parent
// leaves the rectangle a root, as the toast template needs.
RectTransform* Rect(engine::Transform* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 position, Vector2 size) {
    auto* rect = RectTransform::Of(SceneObject::CreateWith<RectTransform>(name));
    if (parent) rect->SetParent(parent, false);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// A full-screen layer with its own canvas sorted at `order`, catching the pointer.
RectTransform* Layer(engine::Transform& parent, const char* name, int order, engine::Color color) {
    // Anchors from corner to corner with a zero size delta make the layer fill its parent.
    RectTransform* rect = Rect(&parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* canvas = rect->sceneObject()->AddComponent<engine::Canvas>();
    // A nested canvas takes its parent's sorting unless it overrides it, so the order below would
    // have no effect without this.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    rect->sceneObject()->AddComponent<engine::GraphicRaycaster>();
    rect->sceneObject()->AddComponent<engine::Image>()->SetColor(color);
    return rect;
}

void BuildWaitTip(engine::Transform& keptRoot) {
    RectTransform* root = Layer(keptRoot, "WaitTip", KeptWidgets::kWaitTipOrder, {0, 0, 0, 0.35f});
    auto* group = root->sceneObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    RectTransform* box = Rect(root, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 260});
    box->sceneObject()->AddComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.14f, 0.85f});
    RectTransform* spinner = Rect(box, "Spinner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 160});
    constexpr int kDots = 8;
    for (int i = 0; i < kDots; ++i) {
        // Eight dots stand 45 degrees apart on a circle of radius 64; dot 2 lies at (0, 64). With
        // a half size of 13 they reach 77, inside the spinner's half size of 80.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDots;
        RectTransform* dot = Rect(spinner, "Dot", {0.5f, 0.5f}, {0.5f, 0.5f},
                                  {64 * std::cos(angle), 64 * std::sin(angle)}, {26, 26});
        // Opacity climbs from 0.2 at the first dot to 1 at the last, which gives the ring a
        // visible turn; dot 3 gets about 0.54.
        dot->sceneObject()->AddComponent<engine::Image>()->SetColor(
            {1, 1, 1, 0.2f + 0.8f * static_cast<float>(i) / (kDots - 1)});
    }
    auto* tip = root->sceneObject()->AddComponent<WaitTip>();
    tip->CanvasGroup = group;
    tip->Spinner = spinner;
}

void BuildBlack(engine::Transform& keptRoot) {
    RectTransform* root = Layer(keptRoot, "Black", KeptWidgets::kBlackOrder, engine::Color::Black());
    auto* group = root->sceneObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    // The group is assigned after AddComponent returns, so Black::Awake must not rely on it.
    root->sceneObject()->AddComponent<Black>()->CanvasGroup = group;
}

SceneObject* CommonTipTemplate() {
    RectTransform* root = Rect(nullptr, "CommonTip", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -360}, {840, 132});
    auto* group = root->sceneObject()->AddComponent<engine::CanvasGroup>();
    // The toast lets the pointer through to whatever lies beneath it.
    group->SetBlocksRaycasts(false);
    auto* back = root->sceneObject()->AddComponent<engine::Image>();
    back->SetColor({0.08f, 0.08f, 0.1f, 0.82f});
    back->SetRaycastTarget(false);
    // Stretched over the root, the negative size is an inset: 840 x 132 leaves 780 x 112 for the
    // text.
    RectTransform* label = Rect(root, "Content", {0, 0}, {1, 1}, {0, 0}, {-60, -20});
    auto* text = label->sceneObject()->AddComponent<engine::Text>();
    text->SetFontSize(44);
    text->SetColor(engine::Color::White());
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    auto* tip = root->sceneObject()->AddComponent<CommonTip>();
    tip->CanvasGroup = group;
    tip->Content = text;
    return root->sceneObject();
}

}  // namespace

void KeptWidgets::Attach(engine::Transform& keptRoot) {
    BuildWaitTip(keptRoot);
    BuildBlack(keptRoot);
}

// The name must match the one CommonTip::Show spawns.
void RegisterWidgetTemplates() { engine::Resources::RegisterTemplate("UI/CommonTip", CommonTipTemplate); }

}  // namespace ui
