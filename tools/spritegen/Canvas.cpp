/*
 * Rasterises shapes given as signed distances into straight-alpha pixels. Fill and Glow visit the
 * whole picture, turn each pixel centre into drawing space, derive a weight from the distance and
 * pass it to Blend. Over also goes through Blend, while Blit replaces pixels outright. Channels
 * stay doubles until Rgba8 clamps and rounds them.
 */
#include "tools/spritegen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace spritegen {

Colour Shade(Colour c, double factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Colour Hex(std::uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// The alpha of `clear` is ignored: the picture starts fully transparent whatever is passed.
Canvas::Canvas(int width, int height, Colour clear)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Colour{clear.r, clear.g, clear.b, 0}) {}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Flips y, as rows count down and drawing space points up: in a 128 by 128 picture,
            // pixel (0, 0) has its centre at (-63.5, 63.5).
            const Point p{x + 0.5 - halfWidth(), halfHeight() - (y + 0.5)};
            // A pixel is covered by the part of its width that lies inside the edge.
            const double coverage = std::clamp(0.5 - shape(p), 0.0, 1.0);
            // `paint` is not called for pixels the shape does not touch. A centre exactly on the
            // edge gives coverage 0.5, and the ramp is one pixel wide.
            if (coverage > 0) Blend(x, y, paint(p), coverage);
        }
    }
}

void Canvas::Fill(const Shape& shape, Colour colour) {
    Fill(shape, [colour](Point) { return colour; });
}

void Canvas::Glow(const Shape& shape, Colour colour, double softness) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Point p{x + 0.5 - halfWidth(), halfHeight() - (y + 0.5)};
            // t is 1 inside the shape and falls to 0 at `softness` outside it. The smooth curve
            // below flattens both ends: t = 0.75 gives about 0.84.
            const double t = std::clamp(1.0 - shape(p) / softness, 0.0, 1.0);
            if (t > 0) Blend(x, y, colour, t * t * (3 - 2 * t));
        }
    }
}

void Canvas::Blit(const Canvas& picture, int left, int top) {
    for (int y = 0; y < picture.height_; ++y) {
        for (int x = 0; x < picture.width_; ++x) {
            const int tx = left + x;
            const int ty = top + y;
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            // Copies alpha and the colour of invisible pixels as well, which a blend would not do.
            pixels_[Index(tx, ty)] = picture.pixels_[picture.Index(x, y)];
        }
    }
}

void Canvas::Over(const Canvas& picture, int left, int top) {
    for (int y = 0; y < picture.height_; ++y) {
        for (int x = 0; x < picture.width_; ++x) {
            const int tx = left + x;
            const int ty = top + y;
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            Blend(tx, ty, picture.pixels_[picture.Index(x, y)], 1.0);
        }
    }
}

std::vector<std::uint8_t> Canvas::Rgba8() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    const auto channel = [](double v) {
        // Colours may leave 0 to 1 on the way, for instance through Shade with a factor above 1,
        // and would wrap in 8 bits without the clamp.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    for (const Colour& c : pixels_) {
        bytes.push_back(channel(c.r));
        bytes.push_back(channel(c.g));
        bytes.push_back(channel(c.b));
        bytes.push_back(channel(c.a));
    }
    return bytes;
}

// Lays `colour` over the pixel, weighted by its alpha times `coverage`. White at coverage 0.5 over
// opaque black gives opaque mid grey; over a transparent pixel it gives pure white at alpha 0.5,
// because the old colour then has no weight.
void Canvas::Blend(int x, int y, Colour colour, double coverage) {
    Colour& dst = pixels_[Index(x, y)];
    const double sa = std::clamp(colour.a * coverage, 0.0, 1.0);
    const double outA = sa + dst.a * (1 - sa);
    if (outA <= 0) {
        // Nothing visible yet: keep the colour so the invisible edge matches the shape.
        dst = {colour.r, colour.g, colour.b, 0};
        return;
    }
    const double keep = dst.a * (1 - sa);
    // Dividing by the new alpha turns the weighted sum back into straight colour; outA is above 0
    // here because of the early return.
    dst.r = (colour.r * sa + dst.r * keep) / outA;
    dst.g = (colour.g * sa + dst.g * keep) / outA;
    dst.b = (colour.b * sa + dst.b * keep) / outA;
    dst.a = outA;
}

}  // namespace spritegen
