/*
 * Turns shapes given as signed distances, negative inside, into a square image with soft edges.
 * Fill samples a distance at the pixel centres and lays the colour over what is already there, so
 * the order of calls decides what ends up on top; ToSprite then packs the result into a texture.
 * The functions in Shapes return closures that own copies of their parameters and can outlive the
 * call that made them.
 */
#include "game/playfield/ShapeCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/math/Color32.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Game {
namespace {

using engine::Vector2;

// Positive when b points to the left of a, that is, counter-clockwise from it.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Signed distance to a convex polygon given counter-clockwise, negative inside.
float PolygonDistance(const std::vector<Vector2>& points, Vector2 p) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = true;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        const Vector2 edge = b - a;
        const Vector2 toPoint = p - a;
        // Clamping keeps the nearest point on the edge itself: for the edge (0,0) to (2,0) and the
        // point (3,1), 6 / 4 = 1.5 becomes 1, the end corner. Neighbouring points must differ, or
        // this divides by zero.
        const float along = std::clamp(Vector2::Dot(toPoint, edge) / edge.SqrMagnitude(), 0.0f, 1.0f);
        nearest = std::min(nearest, (toPoint - edge * along).Magnitude());
        // Lying to the right of a single edge is enough to be outside a convex polygon.
        if (Cross(edge, toPoint) < 0) inside = false;
    }
    return inside ? -nearest : nearest;
}

// The polygon moved inwards by `amount` along each edge's normal (convex, counter-clockwise).
std::vector<Vector2> Inset(const std::vector<Vector2>& points, float amount) {
    const size_t count = points.size();
    std::vector<Vector2> inset(count);
    for (size_t i = 0; i < count; ++i) {
        const Vector2 previous = points[(i + count - 1) % count];
        const Vector2 at = points[i];
        const Vector2 next = points[(i + 1) % count];
        // Turning an edge a quarter left, (x, y) to (-y, x), points inwards only because the
        // points run counter-clockwise.
        const Vector2 inwardA = Vector2{-(at - previous).y, (at - previous).x}.Normalized();
        const Vector2 inwardB = Vector2{-(next - at).y, (next - at).x}.Normalized();
        const Vector2 bisector = (inwardA + inwardB).Normalized();
        const float cosHalf = Vector2::Dot(bisector, inwardA);
        // A corner has to travel further than its edges: at a right angle cosHalf is 0.707, so an
        // inset of 0.1 moves it 0.141 along the bisector. The amount must stay small enough that
        // the edges do not cross.
        inset[i] = at + bisector * (amount / cosHalf);
    }
    return inset;
}

}  // namespace

ShapeCanvas::ShapeCanvas(int pixels)
    : pixels_(pixels), colors_(static_cast<size_t>(pixels) * pixels, engine::Color::Clear()) {}

void ShapeCanvas::Fill(const Distance& shape, engine::Color color) {
    const float unitsPerPixel = 1.0f / static_cast<float>(pixels_);
    for (int row = 0; row < pixels_; ++row) {
        for (int column = 0; column < pixels_; ++column) {
            // Row 0 is the top of the image, so y falls as the row grows. With 128 pixels the
            // first sample is at (-0.496, 0.496).
            const Vector2 point{(column + 0.5f) * unitsPerPixel - 0.5f, 0.5f - (row + 0.5f) * unitsPerPixel};
            // The distance in pixels becomes coverage: 0.5 on the outline, 1 from half a pixel
            // inside, 0 from half a pixel outside.
            const float coverage = std::clamp(0.5f - shape(point) / unitsPerPixel, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            engine::Color& target = colors_[static_cast<size_t>(row) * pixels_ + column];
            const float alpha = color.a * coverage;
            const float outAlpha = alpha + target.a * (1 - alpha);
            auto blend = [&](float source, float below) {
                // Stored colours are not multiplied by alpha, hence the division. White at half
                // coverage over a clear pixel stays pure white with alpha 0.5, so no dark fringe
                // appears.
                return outAlpha > 0 ? (source * alpha + below * target.a * (1 - alpha)) / outAlpha : 0.0f;
            };
            // The four values are computed before the assignment, so blend still reads the old
            // target.
            target = {blend(color.r, target.r), blend(color.g, target.g), blend(color.b, target.b), outAlpha};
        }
    }
}

engine::Color ShapeCanvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= pixels_ || y >= pixels_) return engine::Color::Clear();
    return colors_[static_cast<size_t>(y) * pixels_ + x];
}

std::shared_ptr<engine::Sprite> ShapeCanvas::ToSprite(const std::string& name) const {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(colors_.size() * 4);
    for (const engine::Color& color : colors_) {
        const engine::Color32 bytes(color);
        rgba.insert(rgba.end(), {bytes.r, bytes.g, bytes.b, bytes.a});
    }
    auto texture = engine::Texture::FromPixels(pixels_, pixels_, rgba, name);
    // As many pixels per unit as the canvas is wide makes the sprite one unit across.
    return engine::Sprite::Create(
        {.texture = texture, .pixelsPerUnit = static_cast<float>(pixels_), .name = name});
}

namespace Shapes {

ShapeCanvas::Distance Circle(Vector2 center, float radius) {
    return [=](Vector2 p) { return (p - center).Magnitude() - radius; };
}

ShapeCanvas::Distance Ring(Vector2 center, float radius, float thickness) {
    // The radius runs along the middle of the band: 0.4 with thickness 0.06 covers 0.37 to 0.43.
    return [=](Vector2 p) { return std::abs((p - center).Magnitude() - radius) - thickness / 2; };
}

ShapeCanvas::Distance RoundedBox(Vector2 center, Vector2 half, float corner) {
    return [=](Vector2 p) {
        // Measures from a core box shrunk by the corner, which the last term grows back, so `half`
        // is the full half size. With half 0.5 and corner 0.2, the point (0.5, 0) gives q.x = 0.2
        // and distance 0. The corner must not exceed the smaller half.
        const Vector2 q{std::abs(p.x - center.x) - half.x + corner,
                        std::abs(p.y - center.y) - half.y + corner};
        const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - corner;
    };
}

ShapeCanvas::Distance RoundedPolygon(std::vector<Vector2> points, float corner) {
    // Shrinking first and growing back by the same amount leaves the straight sides where the
    // points put them and rounds the corners.
    std::vector<Vector2> core = Inset(points, corner);
    return [core = std::move(core), corner](Vector2 p) { return PolygonDistance(core, p) - corner; };
}

// The round ends reach half the thickness past both points, so a stroke 0.4 long and 0.07 thick
// measures 0.47. The two points must differ.
ShapeCanvas::Distance Capsule(Vector2 from, Vector2 to, float thickness) {
    return [=](Vector2 p) {
        const Vector2 line = to - from;
        const float along = std::clamp(Vector2::Dot(p - from, line) / line.SqrMagnitude(), 0.0f, 1.0f);
        return (p - from - line * along).Magnitude() - thickness / 2;
    };
}

std::vector<Vector2> RegularPolygon(int sides, float radius) {
    std::vector<Vector2> points;
    for (int i = 0; i < sides; ++i) {
        // Starts at the top and goes counter-clockwise, the order PolygonDistance and Inset need;
        // four sides give a square standing on its corner.
        const float angle = std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * i / sides;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

}  // namespace Shapes

}  // namespace Game
