/*
 * Paints the playfield's pictures by name and keeps the finished sprites in a map that lives as
 * long as the process. A request tries that map first, then looks up a painter, which fills shapes
 * onto a square canvas that is turned into a sprite. Painters work in a space one unit wide,
 * centred on the origin with y upwards. Brick outlines, the bomb radius and the pickup radius come
 * from the same source as the colliders, so what is drawn and what is hit stay together.
 */
#include "game/playfield/PlayfieldSprites.h"

#include <functional>
#include <map>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "game/core/CellType.h"
#include "game/playfield/CellShapes.h"
#include "game/playfield/ShapeCanvas.h"

namespace Game {
namespace {

using engine::Color;
using engine::Vector2;

// ToSprite uses the same number as pixels per unit, so changing it alters the sharpness of a
// picture but not its size of one unit.
constexpr int kPixels = 128;  // texture size of every playfield picture

// Flat colours of the pictures that are not tinted.
constexpr Color kBombBody{0.20f, 0.22f, 0.29f};
constexpr Color kBombCap{0.46f, 0.50f, 0.60f};
constexpr Color kSpark{1.00f, 0.72f, 0.20f};
constexpr Color kAddBall{0.55f, 0.91f, 0.60f};
constexpr Color kDiamond{0.30f, 0.79f, 0.94f};
constexpr Color kDiamondLight{0.65f, 0.91f, 1.00f};
constexpr Color kLineTool{1.00f, 0.82f, 0.40f};
constexpr Color kLineToolHalo{1.00f, 0.82f, 0.40f, 0.22f};

// An outline without points stands for a round brick; the template's collider is chosen by the
// same test.
void PaintBrick(ShapeCanvas& canvas, CellType type) {
    const CellOutline outline = BrickOutline(type);
    if (outline.points.empty())
        canvas.Fill(Shapes::Circle({0, 0}, outline.circleRadius), Color::White());
    else
        canvas.Fill(Shapes::RoundedPolygon(outline.points, outline.corner), Color::White());
}

// Later fills lie over earlier ones: the spark covers the tip of the fuse, the body covers what
// reaches into it, and the cap comes last.
void PaintBomb(ShapeCanvas& canvas) {
    canvas.Fill(Shapes::Capsule({0.12f, 0.22f}, {0.26f, 0.36f}, 0.07f), kBombCap);
    canvas.Fill(Shapes::Circle({0.30f, 0.40f}, 0.07f), kSpark);
    canvas.Fill(Shapes::Circle({0, -0.04f}, kBombRadius), kBombBody);
    canvas.Fill(Shapes::RoundedBox({0.10f, 0.24f}, {0.08f, 0.06f}, 0.03f), kBombCap);
}

// Both outlines are convex and run counter-clockwise, as RoundedPolygon needs; listed clockwise,
// their interior would count as outside.
void PaintDiamond(ShapeCanvas& canvas) {
    const std::vector<Vector2> gem{
        {0, -0.30f}, {0.28f, 0.06f}, {0.16f, 0.22f}, {-0.16f, 0.22f}, {-0.28f, 0.06f}};
    canvas.Fill(Shapes::RoundedPolygon(gem, 0.03f), kDiamond);
    const std::vector<Vector2> facet{
        {0, -0.22f}, {0.14f, 0.06f}, {0.08f, 0.16f}, {-0.08f, 0.16f}, {-0.14f, 0.06f}};
    canvas.Fill(Shapes::RoundedPolygon(facet, 0.02f), kDiamondLight);
}

// Row, column and diagonal pickups: a soft halo crossed by the lines they clear.
void PaintLineTool(ShapeCanvas& canvas, const std::vector<std::pair<Vector2, Vector2>>& strokes) {
    canvas.Fill(Shapes::Circle({0, 0}, kPickupRadius), kLineToolHalo);
    // The band's outer edge is at kPickupRadius - 0.02 + 0.015, just inside the pickup's trigger.
    canvas.Fill(Shapes::Ring({0, 0}, kPickupRadius - 0.02f, 0.03f), kLineTool);
    for (const auto& [from, to] : strokes) canvas.Fill(Shapes::Capsule(from, to, 0.07f), kLineTool);
}

using Painter = std::function<void(ShapeCanvas&)>;

// Templates pass their own name as the picture name, so a key here must match the part after
// "Prefabs/". The transparent std::less<> lets find take a string_view without building a string.
const std::map<std::string, Painter, std::less<>>& Painters() {
    static const std::map<std::string, Painter, std::less<>> painters{
        {"Square", [](ShapeCanvas& c) { PaintBrick(c, CellType::Square); }},
        {"Triangle0", [](ShapeCanvas& c) { PaintBrick(c, CellType::Triangle0); }},
        {"Triangle90", [](ShapeCanvas& c) { PaintBrick(c, CellType::Triangle90); }},
        {"Triangle180", [](ShapeCanvas& c) { PaintBrick(c, CellType::Triangle180); }},
        {"Triangle270", [](ShapeCanvas& c) { PaintBrick(c, CellType::Triangle270); }},
        {"GravitySquare", [](ShapeCanvas& c) { PaintBrick(c, CellType::GravitySquare); }},
        {"GravityTriangle", [](ShapeCanvas& c) { PaintBrick(c, CellType::GravityTriangle); }},
        {"GravityPentagon", [](ShapeCanvas& c) { PaintBrick(c, CellType::GravityPentagon); }},
        {"GravityHexagon", [](ShapeCanvas& c) { PaintBrick(c, CellType::GravityHexagon); }},
        {"GravityCircle", [](ShapeCanvas& c) { PaintBrick(c, CellType::GravityCircle); }},
        {"Bomb", PaintBomb},
        {"AddBall",
         [](ShapeCanvas& c) {
             // Half the thickness is 0.03, so the ring's outer edge falls exactly on
             // kPickupRadius.
             c.Fill(Shapes::Ring({0, 0}, kPickupRadius - 0.03f, 0.06f), kAddBall);
         }},
        {"AddDiamond", PaintDiamond},
        {"ClearRow",
         [](ShapeCanvas& c) {
             PaintLineTool(c, {{{-0.2f, 0}, {0.2f, 0}}});
         }},
        {"ClearColumn",
         [](ShapeCanvas& c) {
             PaintLineTool(c, {{{0, -0.2f}, {0, 0.2f}}});
         }},
        {"XBreaker",
         [](ShapeCanvas& c) {
             PaintLineTool(c, {{{-0.15f, -0.15f}, {0.15f, 0.15f}}, {{-0.15f, 0.15f}, {0.15f, -0.15f}}});
         }},
        {"Wall", [](ShapeCanvas& c) { c.Fill([](Vector2) { return -1.0f; }, Color::White()); }},
        {"Warning",
         [](ShapeCanvas& c) {
             // A faint full-size plate first, then a solid band over its middle 24 percent.
             c.Fill(Shapes::RoundedBox({0, 0}, {0.5f, 0.5f}, 0.2f), {1, 1, 1, 0.35f});
             c.Fill(Shapes::RoundedBox({0, 0}, {0.5f, 0.12f}, 0.1f), Color::White());
         }},
        {"Ball",
         [](ShapeCanvas& c) {
             // The 0.02 units left around the ball are about 2.5 pixels, room for the soft edge
             // before the texture ends.
             c.Fill(Shapes::Circle({0, 0}, 0.48f), Color::White());
         }},
    };
    return painters;
}

}  // namespace

std::shared_ptr<engine::Sprite> PlayfieldSprite(std::string_view name) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> painted;
    if (auto found = painted.find(name); found != painted.end()) return found->second;
    auto painter = Painters().find(name);
    // A failed lookup is not stored, so a wrong name logs again on each request, and callers get a
    // null sprite.
    if (painter == Painters().end()) {
        engine::Debug::LogError("PlayfieldSprite: no picture named \"" + std::string(name) + "\"");
        return nullptr;
    }
    ShapeCanvas canvas(kPixels);
    painter->second(canvas);
    auto sprite = canvas.ToSprite(std::string(name));
    painted.emplace(std::string(name), sprite);
    return sprite;
}

std::shared_ptr<engine::Sprite> BallSkinSprite() {
    return PlayfieldSprite("Ball");
}

}  // namespace Game
