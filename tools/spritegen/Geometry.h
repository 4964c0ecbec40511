#pragma once

#include <functional>
#include <vector>

namespace spritegen {

// A point in a sprite's drawing space: x to the right, y up.
struct Point {
    double x = 0;
    double y = 0;
};

[[nodiscard]] inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
[[nodiscard]] inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
[[nodiscard]] inline Point operator*(Point a, double s) { return {a.x * s, a.y * s}; }
[[nodiscard]] double Dot(Point a, Point b);
[[nodiscard]] double Length(Point a);
// `p` turned by `degrees` counter-clockwise about the origin.
[[nodiscard]] Point Rotate(Point p, double degrees);

// Signed distance to a shape's edge: negative inside, positive outside, in drawing units.
using Shape = std::function<double(Point)>;

[[nodiscard]] Shape Circle(Point centre, double radius);
// A box of half extents (halfWidth, halfHeight) around `centre` with corners rounded by `radius`.
[[nodiscard]] Shape RoundedBox(Point centre, double halfWidth, double halfHeight, double radius);
// A convex polygon (corners in either turning order) whose corners are rounded by `radius`; the rounded
// shape keeps the polygon's straight edges where they were.
[[nodiscard]] Shape RoundedPolygon(std::vector<Point> corners, double radius);
// The corners of a regular polygon around `centre`, the first one at `startDegrees`.
[[nodiscard]] std::vector<Point> RegularPolygon(Point centre, double circumRadius, int sides, double startDegrees);
// A segment from `a` to `b` with round ends, `radius` thick on each side.
[[nodiscard]] Shape Capsule(Point a, Point b, double radius);
// A ring of `radius` (centre line) and half thickness `halfWidth`.
[[nodiscard]] Shape Ring(Point centre, double radius, double halfWidth);

[[nodiscard]] Shape Union(Shape a, Shape b);
[[nodiscard]] Shape Intersection(Shape a, Shape b);
// The shape grown by `amount` (shrunk when negative).
[[nodiscard]] Shape Grown(Shape shape, double amount);
// The shape turned by `degrees` counter-clockwise about `pivot`.
[[nodiscard]] Shape Rotated(Shape shape, Point pivot, double degrees);

}  // namespace spritegen
