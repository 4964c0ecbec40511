#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class InputField;
class RawImage;
class RectTransform;
class SceneObject;
class Text;
class Texture;
class Toggle;
class Transform;
}  // namespace engine

namespace ui {
class UIModBase;
}

// Parts of the client's screen templates, built by code: rectangles, panels, labels, buttons,
// text inputs and toggles in the reference resolution of 1080 × 1920.
namespace screen_kit {

inline const engine::Color kPanel{0.12f, 0.13f, 0.18f, 0.97f};
inline const engine::Color kField{0.2f, 0.22f, 0.29f, 1};
inline const engine::Color kInk{0.95f, 0.96f, 1, 1};
inline const engine::Color kMuted{0.62f, 0.66f, 0.78f, 1};
inline const engine::Color kAccent{0.42f, 0.36f, 0.91f, 1};
inline const engine::Color kPlain{0.3f, 0.32f, 0.4f, 1};

// A UI rectangle anchored at anchorMin..anchorMax, centred pivot; no parent: a template root.
engine::RectTransform* Rect(engine::Transform* parent, const std::string& name, engine::Vector2 anchorMin,
                            engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size);
// A rectangle of `size` at `position` from its parent's centre.
engine::RectTransform* Box(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                           engine::Vector2 size);
engine::Image* Fill(engine::RectTransform* rect, engine::Color color);
engine::Text* Label(engine::RectTransform* rect, const std::string& text, int size, engine::Color color);
engine::Button* MakeButton(engine::Transform* parent, const std::string& name, const std::string& caption,
                           engine::Vector2 position, engine::Vector2 size, engine::Color color);
// A one-line text input with a hint shown while it is empty.
engine::InputField* MakeInput(engine::Transform* parent, const std::string& name, const std::string& hint,
                              engine::Vector2 position, engine::Vector2 size, bool password);
// A check box with its caption to the right.
engine::Toggle* MakeToggle(engine::Transform* parent, const std::string& name, const std::string& caption,
                           engine::Vector2 position);
engine::RawImage* MakePicture(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                              engine::Vector2 size);

// The menu layer that the client's screens open on, when it is a path-addressed stack.
[[nodiscard]] ui::UIModBase* MenuLayer();
// One step back on the menu layer, destroying the closed screens.
void BackOnMenu();

// A QR code of text, black on white; none (logged) for text that makes none.
[[nodiscard]] std::shared_ptr<engine::Texture> QrTexture(const std::string& text);

}  // namespace screen_kit
