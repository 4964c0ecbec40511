/*
 * Fits the game area between the Wide and Tall height-to-width ratios, covers the rest with edge
 * bars, and places the safe area inside it. Update tries each frame until Check passes, lays out
 * once and sets fited; from then on size changes call Resize. Resize sizes the game area first,
 * because FitSafeArea reads its rectangle.
 */
#include "ui/widgets/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace ui {
namespace {

std::string Whole(float value) { return std::to_string(static_cast<long long>(std::lround(value))); }

std::string RectText(const engine::Rect& r) {
    return "(x:" + std::to_string(r.x) + ", y:" + std::to_string(r.y) + ", width:" + std::to_string(r.width) +
           ", height:" + std::to_string(r.height) + ")";
}

}  // namespace

void ScreenFit::Awake() { ins_ = this; }

void ScreenFit::OnDestroy() {
    // A ScreenFit that woke later may have taken the place; it stays registered.
    if (ins_.Origin() == static_cast<const engine::Object*>(this)) ins_ = nullptr;
}

void ScreenFit::OnEnable() {
    if (engine::RectTransform* own = engine::RectTransform::Of(this))
        sizeListener_ = own->AddSizeChangedListener([this] { OnSizeChanged(); });
    // Before the first layout this does nothing, as OnSizeChanged waits for fited.
    Invoke([this] { OnSizeChanged(); }, 0);
}

void ScreenFit::OnDisable() {
    if (engine::RectTransform* own = engine::RectTransform::Of(this); own && sizeListener_)
        own->RemoveSizeChangedListener(sizeListener_);
    sizeListener_ = 0;
}

void ScreenFit::Update() {
    if (fited || !Check()) return;
    Resize();
    fited = true;
}

void ScreenFit::OnSizeChanged() {
    if (fited) Resize();
}

engine::Vector2 ScreenFit::GetMainGameViewSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

bool ScreenFit::Check() const {
    if (!Canvas || !GameArea || !LeftEdge || !RightEdge || !TopEdge || !BottomEdge) return false;
    // Ratios are height over width, so Tall must not be below Wide: 2400 / 1080 is 2.22 and 1620 /
    // 1080 is 1.5.
    if (Tall.y / Tall.x < Wide.y / Wide.x) {
        engine::Debug::LogError("ScreenFit: Tall rate < Wide rate!");
        return false;
    }
    // A NaN width counts as not ready, and Update asks again next frame.
    return !std::isnan(engine::Screen::safeArea().width);
}

void ScreenFit::Resize() {
    const engine::Vector2 screen = GetMainGameViewSize();
    if (screen == lastSize) return;
    // Stored before anything is resized, so a size event raised by the layout itself returns
    // above.
    lastSize = screen;
    engine::Debug::Log("ScreenFit: " + Whole(screen.x) + " x " + Whole(screen.y));
    // All bars go off first, since the new shape may need the other pair or none.
    for (engine::RectTransform* edge : {LeftEdge.Get(), RightEdge.Get(), TopEdge.Get(), BottomEdge.Get()})
        edge->sceneObject()->SetActive(false);

    const auto* scaler = Canvas->GetComponent<engine::CanvasScaler>();
    const engine::Vector2 reference = scaler ? scaler->referenceResolution() : screen;
    const float a = screen.y / screen.x;
    const float ra = reference.y / reference.x;
    float s = 1;
    engine::Vector2 area;
    // Taller than the reference: width sets the scale s from pixels to canvas units. With
    // reference 1080 x 1920, Tall 1080 x 2400 and a screen of 1080 x 2700, s is 1, the area is
    // 1080 x 2400 and each bar is 150 high.
    if (a > ra) {
        s = reference.x / screen.x;
        const engine::Vector2 scaled{reference.x, screen.y * s};
        const float ta = Tall.y / Tall.x;
        if (a >= ta) {
            area = {reference.x, ta * reference.x};
            const float bar = std::ceil((scaled.y - area.y) / 2);
            for (engine::RectTransform* edge : {TopEdge.Get(), BottomEdge.Get()}) {
                edge->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, bar);
                edge->sceneObject()->SetActive(true);
            }
        } else {
            area = scaled;
        }
    } else {
        // Height sets the scale here. With the same reference, Wide 1080 x 1620 and a screen of
        // 1536 x 2048, s is 0.9375, the canvas 1440 x 1920, the area 1280 wide and each bar 80.
        // Without a scaler the reference is the screen, so s is 1.
        s = reference.y / screen.y;
        const engine::Vector2 scaled{screen.x * s, reference.y};
        const float wa = Wide.y / Wide.x;
        if (a < wa) {
            area = {reference.y / wa, reference.y};
            const float bar = std::ceil((scaled.x - area.x) / 2);
            for (engine::RectTransform* edge : {LeftEdge.Get(), RightEdge.Get()}) {
                edge->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, bar);
                edge->sceneObject()->SetActive(true);
            }
        } else {
            area = scaled;
        }
    }
    GameArea->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, area.x);
    GameArea->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, area.y);
    FitSafeArea(s);
}

// The safe area's content always sees at least the reference resolution, shrunk to fit.
void ScreenFit::FitSafeArea(float scale) {
    if (!SafeArea) return;
    const auto* scaler = Canvas->GetComponent<engine::CanvasScaler>();
    const engine::Vector2 reference = scaler ? scaler->referenceResolution() : GetMainGameViewSize();
    engine::Rect r = GetSafeAreaRect(scale, GameArea->rect());
    if (r.width <= 0 || r.height <= 0) r = GameArea->rect();  // no usable safe rectangle: the whole game area
    SafeArea->SetAnchoredPosition(r.center());
    if (r.width >= reference.x && r.height >= reference.y) {
        SafeArea->SetLocalScale({1, 1, 1});
        SafeArea->SetSizeDelta({r.width, r.height});
        return;
    }
    const float sw = r.width / reference.x;
    const float sh = r.height / reference.y;
    // The smaller ratio is the scale, and the other side grows to fill the rectangle. For 1080 x
    // 1800 against a reference of 1080 x 1920 the scale is 0.9375 and the size 1152 x 1920, which
    // covers 1080 x 1800 again.
    if (sw < sh) {
        SafeArea->SetLocalScale({sw, sw, 1});
        SafeArea->SetSizeDelta({reference.x, r.height / sw});
    } else {
        SafeArea->SetLocalScale({sh, sh, 1});
        SafeArea->SetSizeDelta({r.width / sh, reference.y});
    }
}

engine::Rect ScreenFit::GetSafeAreaRect(float scale, const engine::Rect& gameRect) const {
    engine::Rect safe = engine::Screen::safeArea();
    engine::Debug::Log("SafeArea: " + RectText(safe));
    // Gives the bottom inset back to the content and leaves the top edge in place: y 34 with
    // height 2000 becomes y 0 with height 2034.
    if (!BottomMargin && safe.y > 0) {
        safe.height += safe.y;
        safe.y = 0;
    }
    const engine::Vector2 screen = GetMainGameViewSize();
    // Moves the origin from the screen's corner to its centre, then scales to canvas units; on a
    // 1080 wide screen at scale 1, x 0 becomes -540.
    const engine::Rect inGame{(safe.x - screen.x / 2) * scale, (safe.y - screen.y / 2) * scale, safe.width * scale,
                              safe.height * scale};
    const float xMin = std::max(inGame.x, gameRect.x);
    const float yMin = std::max(inGame.y, gameRect.y);
    const float xMax = std::min(inGame.xMax(), gameRect.xMax());
    const float yMax = std::min(inGame.yMax(), gameRect.yMax());
    // No overlap gives an empty rectangle, which FitSafeArea replaces with the whole game area.
    if (xMax <= xMin || yMax <= yMin) return {};
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

}  // namespace ui
