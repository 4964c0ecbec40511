/*
 * Provides the building blocks of the HUD, each made on top of a simpler one: a rectangle becomes
 * a panel or a label, and a panel with a label becomes a button. Each call creates a new scene
 * object under the given parent and returns the component that callers go on to adjust. The one
 * shared state is the cached panel sprite.
 */
#include "game/playfield/HudWidgets.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/audio/AutoAudioBtn.h"
#include "ui/focus/FocusItem.h"

namespace Game::hud {

// Derives the sprite from the atlas "wall" picture and keeps it between calls, so panels share one
// sprite. It is rebuilt only when the atlas hands out a different wall sprite. Without the atlas
// or the picture it returns null and leaves the cache alone.
std::shared_ptr<engine::Sprite> PanelSprite() {
    const auto atlas = engine::Resources::Load<engine::SpriteAtlas>("Play");
    const auto wall = atlas ? atlas->GetSprite("wall") : nullptr;
    if (!wall) return nullptr;
    // Holding the source keeps it alive, so its address cannot be reused by a new sprite and
    // mistaken for the old one.
    static std::shared_ptr<engine::Sprite> source;
    static std::shared_ptr<engine::Sprite> panel;
    // A third of the pixels per unit of the UI: the corners are three times as large.
    if (source != wall)
        panel = engine::Sprite::Create({.texture = wall->texture(),
                                        .rect = wall->rect(),
                                        .pivot = wall->pivot(),
                                        .pixelsPerUnit = 100.0f / 3,
                                        .border = wall->border(),
                                        .name = "HudPanel"});
    source = wall;
    return panel;
}

engine::RectTransform* AddRect(engine::Transform* parent, const std::string& name, const Place& place) {
    auto* rect = engine::RectTransform::Of(engine::SceneObject::CreateWith<engine::RectTransform>(name));
    // The false keeps the local values instead of preserving the world position, so the new
    // rectangle takes on the parent's scale.
    rect->SetParent(parent, false);
    // With both anchors at one point, the size delta is the actual size, and the position is the
    // offset from that point to the pivot.
    rect->SetAnchors(place.anchor, place.anchor);
    rect->SetPivot(place.pivot);
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
    return rect;
}

engine::RectTransform* AddFill(engine::Transform* parent, const std::string& name) {
    auto* rect = AddRect(parent, name, {});
    // Once the anchors span the parent, the size delta is added to the parent's size. The default
    // place leaves 100 by 100 there, which would make the rectangle 100 larger each way, so it is
    // reset to zero.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

engine::Image* AddPanel(engine::Transform* parent, const std::string& name, const Place& place, engine::Color color) {
    auto* image = AddRect(parent, name, place)->sceneObject()->AddComponent<engine::Image>();
    image->SetSprite(PanelSprite());
    image->SetType(engine::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

engine::Text* AddLabel(engine::Transform* parent, const std::string& name, const Place& place, const std::string& text,
                       int size, engine::Color color, engine::TextAnchor anchor, bool bold) {
    auto* label = AddRect(parent, name, place)->sceneObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(anchor);
    label->SetFontStyle(bold ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal);
    // Text that is longer than its box, such as a translation, runs past the edges instead of
    // being wrapped or cut.
    label->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    label->SetVerticalOverflow(engine::Text::VerticalWrapMode::Overflow);
    // Labels never catch the pointer, so a click on a caption reaches the button behind it.
    label->SetRaycastTarget(false);
    return label;
}

// The panel's image doubles as the click area and as the graphic the button tints. The caption is
// the first child this helper adds, and the tool bar depends on that.
engine::Button* AddButton(engine::Transform* parent, const std::string& name, const Place& place,
                          const std::string& label, int labelSize, engine::Color color, std::function<void()> onClick) {
    engine::Image* background = AddPanel(parent, name, place, color);
    auto* button = background->sceneObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(background);
    button->AddClickListener(std::move(onClick));
    background->sceneObject()->AddComponent<ui::AutoAudioBtn>();
    background->sceneObject()->AddComponent<ui::focus::FocusItem>();
    AddLabel(background->transform(), "Label", {.size = place.size}, label, labelSize, kInk,
             engine::TextAnchor::MiddleCenter, true);
    return button;
}

}  // namespace Game::hud
