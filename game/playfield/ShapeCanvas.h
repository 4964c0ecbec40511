#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Sprite;
}

namespace Game {

// A square picture painted from signed distances: a shape is a function giving, for a point of
// the unit square (-0.5 to 0.5 on both axes, y up), its distance to the outline in units, negative
// inside. Edges are smoothed over one pixel. The result becomes a sprite one world unit wide.
//
//   ShapeCanvas canvas(128);
//   canvas.Fill(Shapes::Circle({0, 0}, 0.4f), engine::Color::White());
//   std::shared_ptr<engine::Sprite> ball = canvas.ToSprite("Ball");
class ShapeCanvas {
public:
    using Distance = std::function<float(engine::Vector2)>;

    explicit ShapeCanvas(int pixels);

    // Paints `color` over what is there, wherever the shape covers the pixel.
    void Fill(const Distance& shape, engine::Color color);

    [[nodiscard]] int pixels() const { return pixels_; }
    // RGBA of a pixel counted from the top-left (for checks of the painting).
    [[nodiscard]] engine::Color PixelAt(int x, int y) const;
    // A sprite of the picture, one world unit wide, its pivot at the centre.
    [[nodiscard]] std::shared_ptr<engine::Sprite> ToSprite(const std::string& name) const;

private:
    int pixels_;
    std::vector<engine::Color> colors_;  // straight alpha, rows from the top
};

// Distance functions of the shapes the playfield draws.
namespace Shapes {

[[nodiscard]] ShapeCanvas::Distance Circle(engine::Vector2 center, float radius);
[[nodiscard]] ShapeCanvas::Distance Ring(engine::Vector2 center, float radius, float thickness);
// A box of half size `half` whose corners are rounded by `corner`.
[[nodiscard]] ShapeCanvas::Distance RoundedBox(engine::Vector2 center, engine::Vector2 half, float corner);
// A convex polygon (points in counter-clockwise order) whose corners are rounded by `corner`
// while its outline stays where the points put it.
[[nodiscard]] ShapeCanvas::Distance RoundedPolygon(std::vector<engine::Vector2> points, float corner);
// A stroke from `from` to `to` with round ends.
[[nodiscard]] ShapeCanvas::Distance Capsule(engine::Vector2 from, engine::Vector2 to, float thickness);
// The points of a regular polygon around the centre, the first one straight up.
[[nodiscard]] std::vector<engine::Vector2> RegularPolygon(int sides, float radius);

}  // namespace Shapes

}  // namespace Game
