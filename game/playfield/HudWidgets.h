#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextLayout.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace Game::hud {

inline constexpr engine::Color kInk{1, 1, 1, 1};
inline constexpr engine::Color kMutedInk{0.78f, 0.82f, 0.92f, 1};
inline constexpr engine::Color kPanel{0.10f, 0.13f, 0.24f, 0.82f};
inline constexpr engine::Color kGold{1.0f, 0.80f, 0.26f, 1};
inline constexpr engine::Color kDiamond{0.45f, 0.88f, 1.0f, 1};

// Where a rectangle sits in its parent (canvas units of the 1920-high reference).
struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};  // both anchors at this point of the parent
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{};
    engine::Vector2 size{100, 100};
};

// The rounded panel picture of the HUD, sliced so its corners keep their size.
[[nodiscard]] std::shared_ptr<engine::Sprite> PanelSprite();

engine::RectTransform* AddRect(engine::Transform* parent, const std::string& name, const Place& place);
// A rectangle stretched over its parent.
engine::RectTransform* AddFill(engine::Transform* parent, const std::string& name);
engine::Image* AddPanel(engine::Transform* parent, const std::string& name, const Place& place,
                        engine::Color color = kPanel);
engine::Text* AddLabel(engine::Transform* parent, const std::string& name, const Place& place, const std::string& text,
                       int size, engine::Color color = kInk, engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter,
                       bool bold = false);
// A panel button with a centred label and the click sound; `onClick` runs on every click.
engine::Button* AddButton(engine::Transform* parent, const std::string& name, const Place& place,
                          const std::string& label, int labelSize, engine::Color color, std::function<void()> onClick);

}  // namespace Game::hud
