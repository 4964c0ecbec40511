#include "screens/kit/DialogParts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/TextHelper.h"

namespace dialog_parts {
namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr int kCorner = 28;  // pixels of the rounded corner
constexpr int kEdge = 2 * kCorner + 8;

// A white box with anti-aliased round corners, sliced so it stretches to any size.
std::shared_ptr<engine::Sprite> RoundedSprite() {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(kEdge * kEdge * 4);
    const float r = kCorner;
    for (int y = 0; y < kEdge; ++y) {
        for (int x = 0; x < kEdge; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float cx = std::clamp(px, r, kEdge - r), cy = std::clamp(py, r, kEdge - r);
            const float alpha = std::clamp(r - std::hypot(px - cx, py - cy) + 0.5f, 0.0f, 1.0f);
            pixels.insert(pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(alpha * 255)});
        }
    }
    return engine::Sprite::Create({.texture = engine::Texture::FromPixels(kEdge, kEdge, pixels, "rounded"),
                                   .border = {r, r, r, r},
                                   .name = "rounded"});
}

}  // namespace

RectTransform* Rect(engine::Transform* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 position, Vector2 size) {
    auto* rect = RectTransform::Of(engine::SceneObject::CreateWith<RectTransform>(name));
    if (parent) rect->SetParent(parent, false);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* Box(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    return Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

RectTransform* Stretch(engine::Transform* parent, const std::string& name) {
    return Rect(parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

engine::Image* Fill(RectTransform* rect, engine::Color color, bool rounded) {
    auto* image = rect->sceneObject()->AddComponent<engine::Image>();
    if (rounded) {
        image->SetSprite(RoundedSprite());
        image->SetType(engine::Image::Type::Sliced);
    }
    image->SetColor(color);
    return image;
}

engine::Text* Label(RectTransform* rect, const std::string& text, int size, engine::Color color) {
    auto* label = rect->sceneObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

engine::Text* KeyLabel(RectTransform* rect, std::string_view key, int size, engine::Color color) {
    engine::Text* label = Label(rect, "", size, color);
    rect->sceneObject()->AddComponent<framework::localization::TextHelper>()->Key = std::string(key);
    return label;
}

engine::Button* MakeButton(engine::Transform* parent, const std::string& name, std::string_view key,
                           Vector2 position, Vector2 size, engine::Color color) {
    RectTransform* rect = Box(parent, name, position, size);
    Fill(rect, color);
    if (!key.empty()) KeyLabel(Stretch(rect, "Text"), key, 44, kInk);
    return rect->sceneObject()->AddComponent<engine::Button>();
}

}  // namespace dialog_parts
