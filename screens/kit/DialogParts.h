#pragma once

#include <string>
#include <string_view>

#include "client/screenkit/ScreenKit.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/playfield/HudWidgets.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// Parts of the shop's, settings', sign-in's and guides' templates in canvas units of the
// 1080 × 1920 reference, on the client's screen parts and the HUD's: its rounded panel in the play
// field's night colours, labels from the text tables, buttons.
namespace dialog_parts {

inline constexpr engine::Color kNight{0.086f, 0.102f, 0.153f, 1};
inline constexpr engine::Color kPanel{0.13f, 0.16f, 0.28f, 1};
inline constexpr engine::Color kRaised{0.20f, 0.24f, 0.40f, 1};
using Game::hud::kGold;
using Game::hud::kInk;
inline constexpr engine::Color kMuted = Game::hud::kMutedInk;
inline constexpr engine::Color kGreen{0.25f, 0.78f, 0.46f, 1};
inline constexpr engine::Color kRed{0.93f, 0.33f, 0.36f, 1};
inline constexpr engine::Color kShade{0, 0, 0, 0.6f};

// Rectangles anchored at a range of their parent or placed from its centre, and centred labels
// that do not catch the pointer, as the client's screens build them.
using screen_kit::Box;
using screen_kit::Label;
using screen_kit::Rect;

// A rectangle over the whole of its parent.
engine::RectTransform* Stretch(engine::Transform* parent, const std::string& name);
// A rounded panel of that colour (flat when `rounded` is false).
engine::Image* Fill(engine::RectTransform* rect, engine::Color color, bool rounded = true);
// A label with the text table's text of `key`, set when the template is copied.
engine::Text* KeyLabel(engine::RectTransform* rect, std::string_view key, int size, engine::Color color);
// A rounded button with a caption from the text tables (none when `key` is empty).
engine::Button* MakeButton(engine::Transform* parent, const std::string& name, std::string_view key,
                           engine::Vector2 position, engine::Vector2 size, engine::Color color);

}  // namespace dialog_parts
