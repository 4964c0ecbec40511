#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/playfield/HudWidgets.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

// Small builders of the menu screens' templates, in canvas units of the 1080 × 1920 reference;
// rectangles are placed with the HUD's builders (Place, AddRect, AddFill).
namespace screens::parts {

using Game::hud::AddFill;
using Game::hud::AddRect;
using Game::hud::Place;

using Game::hud::kGold;
using Game::hud::kInk;
using Game::hud::kMutedInk;
// The focus root layer the main board and the top bar share: one navigation space.
inline constexpr int kMenuFocusLayer = 1;

inline constexpr engine::Color kNight{0.086f, 0.102f, 0.153f, 1};  // the play field's background

// The sprite of the "Menu" atlas (or none, logged, when it is missing).
[[nodiscard]] std::shared_ptr<engine::Sprite> MenuSprite(std::string_view name);
// An image of the sprite in that colour; sliced when the sprite has borders.
engine::Image* AddImage(engine::RectTransform* rect, const std::shared_ptr<engine::Sprite>& sprite,
                        engine::Color color);
// A label that does not catch the pointer.
engine::Text* AddLabel(engine::RectTransform* rect, const std::string& text, int size, engine::Color color,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                       engine::Text::FontStyle style = engine::Text::FontStyle::Bold);
// A label whose text is the text table's text of key.
engine::Text* AddKeyLabel(engine::RectTransform* rect, std::string_view key, int size, engine::Color color);
// A soft shadow under a graphic.
void AddShadow(engine::RectTransform* rect, float distance);

}  // namespace screens::parts
