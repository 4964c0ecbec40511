#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/spritegen/Geometry.h"

namespace spritegen {

// A colour with straight (not premultiplied) alpha, each channel 0 to 1.
struct Colour {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;
};

// `c` with its colour channels scaled by `factor` (alpha kept).
[[nodiscard]] Colour Shade(Colour c, double factor);
// The blend from `a` to `b` at `t` (0 to 1), alpha included.
[[nodiscard]] Colour Mix(Colour a, Colour b, double t);
// A colour from 0xRRGGBB.
[[nodiscard]] Colour Hex(std::uint32_t rgb, double alpha = 1);

// A picture painted in drawing space: one unit is one pixel, the origin is the picture's centre
// and y points up. Shapes are painted over what is there, edges anti-aliased by their distance.
class Canvas {
public:
    // A fully transparent picture whose invisible pixels carry the colour `clear`, so filtered
    // sampling at the edges does not bleed a foreign colour.
    Canvas(int width, int height, Colour clear = {1, 1, 1, 0});

    using Paint = std::function<Colour(Point)>;
    // Paints `shape` with the colour `paint` gives at each pixel centre.
    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, Colour colour);
    // Paints a soft glow: full `colour` inside `shape`, fading to nothing `softness` units outside.
    void Glow(const Shape& shape, Colour colour, double softness);
    // Copies `picture` with its top-left pixel at (left, top) of this one (pixel rows from the top).
    void Blit(const Canvas& picture, int left, int top);
    // Paints `picture` over this one by its alpha, its top-left pixel at (left, top).
    void Over(const Canvas& picture, int left, int top);
    void Set(int x, int y, Colour colour) { pixels_[Index(x, y)] = colour; }

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // Half extents of the drawing space.
    [[nodiscard]] double halfWidth() const { return width_ * 0.5; }
    [[nodiscard]] double halfHeight() const { return height_ * 0.5; }
    [[nodiscard]] Colour At(int x, int y) const { return pixels_[Index(x, y)]; }
    // 8-bit RGBA, rows from the top.
    [[nodiscard]] std::vector<std::uint8_t> Rgba8() const;

private:
    [[nodiscard]] std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    void Blend(int x, int y, Colour colour, double coverage);

    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

}  // namespace spritegen
