#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

// Small builders of the menu screens' templates, in canvas units of the 1080 × 1920 reference.
namespace screens::parts {

inline constexpr engine::Color kNight{0.086f, 0.102f, 0.153f, 1};   // the play field's background
inline constexpr engine::Color kPanel{0.13f, 0.16f, 0.28f, 0.92f};  // cards and bars
inline constexpr engine::Color kInk{1, 1, 1, 1};
inline constexpr engine::Color kMutedInk{0.70f, 0.75f, 0.88f, 1};
inline constexpr engine::Color kGold{1.0f, 0.80f, 0.26f, 1};
inline constexpr engine::Color kLocked{0.28f, 0.32f, 0.45f, 1};

// Where a rectangle sits in its parent.
struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};  // both anchors at this point of the parent
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{};
    engine::Vector2 size{100, 100};
};

engine::RectTransform* AddRect(engine::Transform* parent, const std::string& name, const Place& place);
// A rectangle stretched over its parent (a root when parent is none).
engine::RectTransform* Stretch(engine::Transform* parent, const std::string& name);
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
