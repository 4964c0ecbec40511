#include "screens/kit/DialogParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/TextHelper.h"
#include "game/playfield/HudWidgets.h"

namespace dialog_parts {

using engine::RectTransform;
using engine::Vector2;

RectTransform* Rect(engine::Transform* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 position, Vector2 size) {
    RectTransform* rect = Game::hud::AddRect(parent, name, {.position = position, .size = size});
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* Box(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    return Game::hud::AddRect(parent, name, {.position = position, .size = size});
}

RectTransform* Stretch(engine::Transform* parent, const std::string& name) { return Game::hud::AddFill(parent, name); }

engine::Image* Fill(RectTransform* rect, engine::Color color, bool rounded) {
    auto* image = rect->sceneObject()->AddComponent<engine::Image>();
    if (rounded) {
        image->SetSprite(Game::hud::PanelSprite());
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
