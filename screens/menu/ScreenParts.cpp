/*
 * Helpers that put one ready-made component on a rectangle's object. The builders of images and
 * labels return the component so that a template can store or adjust it, and MenuSprite supplies
 * the sprites they show.
 */
#include "screens/menu/ScreenParts.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/RenderResources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "framework/localization/TextHelper.h"

namespace screens::parts {

std::shared_ptr<engine::Sprite> MenuSprite(std::string_view name) {
    const auto atlas = engine::Resources::Load<engine::SpriteAtlas>("Menu");
    // A missing atlas ends the same way as a missing sprite: an error is logged and null returned,
    // which AddImage accepts.
    std::shared_ptr<engine::Sprite> sprite = atlas ? atlas->GetSprite(name) : nullptr;
    if (!sprite) engine::Debug::LogError("Menu atlas: no sprite " + std::string(name));
    return sprite;
}

engine::Image* AddImage(engine::RectTransform* rect, const std::shared_ptr<engine::Sprite>& sprite,
                        engine::Color color) {
    auto* image = rect->sceneObject()->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    if (sprite) {
        const engine::Vector4 border = sprite->border();
        // Slicing keeps the corners in shape when one sprite is stretched to different sizes, as
        // "pill" is for the mode buttons and the title.
        if (border.x + border.y + border.z + border.w > 0) image->SetType(engine::Image::Type::Sliced);
    }
    image->SetColor(color);
    return image;
}

engine::Text* AddLabel(engine::RectTransform* rect, const std::string& text, int size, engine::Color color,
                       engine::TextAnchor alignment, engine::Text::FontStyle style) {
    auto* label = rect->sceneObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetFontStyle(style);
    // Otherwise a label on a button would catch the press meant for the graphic under it.
    label->SetRaycastTarget(false);
    return label;
}

engine::Text* AddKeyLabel(engine::RectTransform* rect, std::string_view key, int size, engine::Color color) {
    engine::Text* label = AddLabel(rect, "", size, color);
    // The label starts empty and TextHelper works from the key. The key is copied because the
    // parameter is only a view.
    rect->sceneObject()->AddComponent<framework::localization::TextHelper>()->Key = std::string(key);
    return label;
}

void AddShadow(engine::RectTransform* rect, float distance) {
    auto* shadow = rect->sceneObject()->AddComponent<engine::Shadow>();
    shadow->SetEffectColor({0, 0, 0.05f, 0.45f});
    // The distance is given as a positive number and goes downwards: 5 gives an offset of (0, -5).
    shadow->SetEffectDistance({0, -distance});
}

}  // namespace screens::parts
