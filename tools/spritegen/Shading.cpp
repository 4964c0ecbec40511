/*
 * Supplies the paints that give flat shapes a lit look. TilePaint and BallPaint return functions
 * that hold copies of their arguments and compute a colour for each point; both turn brightness
 * into a colour through Lit, with the same light direction.
 */
#include "tools/spritegen/Shading.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace spritegen {
namespace {

constexpr Point kLight{-0.33, 0.94};  // towards the light, unit length

[[nodiscard]] double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

[[nodiscard]] Colour Lit(Colour base, double factor) {
    // Above 1 the colour moves towards white rather than clipping.
    if (factor <= 1) return Shade(base, factor);
    return Mix(base, Colour{1, 1, 1, base.a}, std::min(factor - 1, 1.0));
}

}  // namespace

Canvas::Paint TilePaint(Shape shape, Colour base, double halfHeight, double bevel) {
    return [shape = std::move(shape), base, halfHeight, bevel](Point p) {
        const double d = shape(p);
        // Differences across one unit give the direction in which the distance grows, which is
        // outwards.
        Point normal{shape({p.x + 0.5, p.y}) - shape({p.x - 0.5, p.y}), shape({p.x, p.y + 0.5}) - shape({p.x, p.y - 0.5})};
        const double length = Length(normal);
        // Where the distance field is level there is no direction; a zero normal avoids dividing
        // by zero.
        normal = length > 1e-9 ? normal * (1.0 / length) : Point{};
        // 1 at the edge, 0 from `bevel` inwards: at depth 4 of 8 it is 0.5.
        const double rim = 1 - Smooth(-d / bevel);
        double factor = 0.9 + 0.07 * (p.y / halfHeight);
        factor += rim * Dot(normal, kLight) * 0.2;
        return Lit(base, factor);
    };
}

Canvas::Paint BallPaint(Point centre, double radius, Colour base) {
    return [centre, radius, base](Point p) {
        const Point q = (p - centre) * (1.0 / radius);
        // Height of the unit hemisphere above the point; the clamp avoids the root of a negative
        // number beyond the radius.
        const double z = std::sqrt(std::max(0.0, 1 - Dot(q, q)));
        const double facing = q.x * kLight.x * 0.7 + q.y * kLight.y * 0.7 + z * 0.7;
        return Lit(base, 0.78 + 0.3 * std::max(facing, 0.0));
    };
}

void PaintGloss(Canvas& canvas, Point centre, double radius, double strength) {
    const Point spot = centre + Point{-0.38 * radius, 0.45 * radius};
    const Shape oval = Rotated(RoundedBox(spot, radius * 0.32, radius * 0.16, radius * 0.16), spot, 35);
    canvas.Glow(oval, Colour{1, 1, 1, strength}, radius * 0.12);
}

}  // namespace spritegen
