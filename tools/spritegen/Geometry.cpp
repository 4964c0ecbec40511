/*
 * Builds shapes as functions that return the signed distance from a point to an edge, negative
 * inside and positive outside. Basic shapes compute it directly, and the combining functions wrap
 * other shapes and adjust the point or the result. The lambdas hold their inputs by value, so a
 * shape stays valid after its arguments are gone. Angles are in degrees, counter-clockwise with y
 * pointing up.
 */
#include "tools/spritegen/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace spritegen {
namespace {

constexpr double kDegreesToRadians = std::numbers::pi / 180.0;

// Positive when `b` points counter-clockwise from `a`, which the side tests and the winding check
// rely on.
[[nodiscard]] double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

// Distance to a convex polygon with counter-clockwise corners (exact outside and inside).
[[nodiscard]] double PolygonDistance(const std::vector<Point>& corners, Point p) {
    double nearest = 1e300;
    bool inside = true;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i];
        const Point b = corners[(i + 1) % corners.size()];
        const Point edge = b - a;
        const Point toP = p - a;
        // Projects the point on the edge and clamps to its ends, so beyond a corner the distance
        // is to the corner itself. Neighbouring corners must differ, or this divides by 0.
        const double t = std::clamp(Dot(toP, edge) / Dot(edge, edge), 0.0, 1.0);
        nearest = std::min(nearest, Length(toP - edge * t));
        // With counter-clockwise corners the inside lies left of each edge, so one edge with the
        // point on its right is enough to rule it out.
        if (Cross(edge, toP) < 0) inside = false;
    }
    return inside ? -nearest : nearest;
}

// The polygon with every edge moved inwards by `amount`.
[[nodiscard]] std::vector<Point> Inset(const std::vector<Point>& corners, double amount) {
    const std::size_t count = corners.size();
    std::vector<Point> inset;
    inset.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Point previous = corners[(i + count - 1) % count];
        const Point corner = corners[i];
        const Point next = corners[(i + 1) % count];
        const Point inA = (corner - previous) * (1.0 / Length(corner - previous));
        const Point inB = (next - corner) * (1.0 / Length(next - corner));
        // Turning an edge direction 90 degrees left gives the inward normal, again because the
        // corners run counter-clockwise.
        const Point normalA{-inA.y, inA.x};
        const Point normalB{-inB.y, inB.x};
        // Intersection of the two moved edge lines through the corner.
        const Point a = corner + normalA * amount;
        const Point b = corner + normalB * amount;
        // Finds how far to go along the first moved edge to meet the second. For the square corner
        // (-61, -61) and amount 14, a is (-47, -61), t is -14 and the new corner is (-47, -47).
        // Neighbouring edges must not be parallel, as the divisor would be 0.
        const double t = Cross(b - a, inB) / Cross(inA, inB);
        inset.push_back(a + inA * t);
    }
    return inset;
}

}  // namespace

double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

double Length(Point a) { return std::sqrt(Dot(a, a)); }

Point Rotate(Point p, double degrees) {
    const double c = std::cos(degrees * kDegreesToRadians);
    const double s = std::sin(degrees * kDegreesToRadians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

Shape Circle(Point centre, double radius) {
    return [=](Point p) { return Length(p - centre) - radius; };
}

Shape RoundedBox(Point centre, double halfWidth, double halfHeight, double radius) {
    return [=](Point p) {
        const double qx = std::abs(p.x - centre.x) - (halfWidth - radius);
        const double qy = std::abs(p.y - centre.y) - (halfHeight - radius);
        // Outside the inner box this is the distance to it; inside, it is 0 and the next line uses
        // the nearer side. At the centre of a box with half sizes 15 and 9 and radius 4, qx is -11
        // and qy is -5, giving -5 - 4 = -9.
        const double outside = Length({std::max(qx, 0.0), std::max(qy, 0.0)});
        return outside + std::min(std::max(qx, qy), 0.0) - radius;
    };
}

Shape RoundedPolygon(std::vector<Point> corners, double radius) {
    double twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) twiceArea += Cross(corners[i], corners[(i + 1) % corners.size()]);
    // The sign of the area tells the winding. Clockwise input is reversed because Inset and
    // PolygonDistance both expect the other order.
    if (twiceArea < 0) std::reverse(corners.begin(), corners.end());
    // Moving the edges in by `radius` and taking it off the distance again leaves the straight
    // sides where they were and rounds the corners. `radius` must stay below the distance from the
    // middle to the sides, or the core turns inside out.
    std::vector<Point> core = Inset(corners, radius);
    return [core = std::move(core), radius](Point p) { return PolygonDistance(core, p) - radius; };
}

std::vector<Point> RegularPolygon(Point centre, double circumRadius, int sides, double startDegrees) {
    std::vector<Point> corners;
    corners.reserve(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        corners.push_back(centre + Rotate({circumRadius, 0}, startDegrees + 360.0 * i / sides));
    }
    return corners;
}

Shape Capsule(Point a, Point b, double radius) {
    return [=](Point p) {
        const Point edge = b - a;
        // Clamping to the segment's ends gives the round caps. `a` and `b` must differ, as the
        // squared length is the divisor.
        const double t = std::clamp(Dot(p - a, edge) / Dot(edge, edge), 0.0, 1.0);
        return Length(p - a - edge * t) - radius;
    };
}

Shape Ring(Point centre, double radius, double halfWidth) {
    // `halfWidth` counts to both sides of the circle: radius 17 and half width 3 cover 14 to 20
    // from the centre.
    return [=](Point p) { return std::abs(Length(p - centre) - radius) - halfWidth; };
}

Shape Union(Shape a, Shape b) {
    // Exact outside both shapes; inside an overlap the depth can come out too small, though the
    // sign stays right.
    return [a = std::move(a), b = std::move(b)](Point p) { return std::min(a(p), b(p)); };
}

Shape Intersection(Shape a, Shape b) {
    // Outside near a corner where the two edges cross, the true distance can be larger than this.
    return [a = std::move(a), b = std::move(b)](Point p) { return std::max(a(p), b(p)); };
}

Shape Grown(Shape shape, double amount) {
    return [shape = std::move(shape), amount](Point p) { return shape(p) - amount; };
}

Shape Rotated(Shape shape, Point pivot, double degrees) {
    // Turns the point backwards instead of the shape forwards, which gives the same picture for
    // any wrapped shape.
    return [shape = std::move(shape), pivot, degrees](Point p) { return shape(pivot + Rotate(p - pivot, -degrees)); };
}

}  // namespace spritegen
