/*
 * Builds the shared pieces of the dialog templates on the client's and the HUD's helpers: a
 * stretched rectangle, a coloured panel, a label filled by key, and a button put together from
 * these three.
 */
#include "screens/kit/DialogParts.h"

#include "client/screenkit/ScreenKit.h"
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

RectTransform* Stretch(engine::Transform* parent, const std::string& name) { return Game::hud::AddFill(parent, name); }

engine::Image* Fill(RectTransform* rect, engine::Color color, bool rounded) {
    auto* image = rect->sceneObject()->AddComponent<engine::Image>();
    if (rounded) {
        // Sliced drawing keeps the panel sprite's corners from stretching with the rectangle; a
        // flat fill sets no sprite, just the colour.
        image->SetSprite(Game::hud::PanelSprite());
        image->SetType(engine::Image::Type::Sliced);
    }
    image->SetColor(color);
    return image;
}

engine::Text* KeyLabel(RectTransform* rect, std::string_view key, int size, engine::Color color) {
    // The label starts empty, as its text comes from the key given to TextHelper.
    engine::Text* label = Label(rect, "", size, color);
    rect->sceneObject()->AddComponent<framework::localization::TextHelper>()->Key = std::string(key);
    return label;
}

engine::Button* MakeButton(engine::Transform* parent, const std::string& name, std::string_view key,
                           Vector2 position, Vector2 size, engine::Color color) {
    RectTransform* rect = Box(parent, name, position, size);
    Fill(rect, color);
    // The caption sits on a child because rect already carries the panel's image; labels catch no
    // pointer, so taps reach the button.
    if (!key.empty()) KeyLabel(Stretch(rect, "Text"), key, 44, kInk);
    return rect->sceneObject()->AddComponent<engine::Button>();
}

}  // namespace dialog_parts
