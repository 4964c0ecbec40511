#pragma once

#include <memory>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace ui_test {

// The widgets of the toolkit laid out as a finished settings-and-levels screen, on a canvas of
// reference 1080 × 1920 facing a new main camera. Sprites are drawn in code: a rounded box, a
// disc and a background gradient.
void BuildGallery();

// A white rounded box of `size` pixels with corners of `radius`, sliced at the radius.
std::shared_ptr<engine::Sprite> RoundedBox(int size, int radius);

}  // namespace ui_test
