#include "game/playfield/CellShapes.h"

#include "game/playfield/ShapeCanvas.h"

namespace Game {
namespace {

using engine::Vector2;

constexpr float kBrickHalf = 0.45f;  // leaves a thin gap between neighbouring slots
constexpr float kGravityHalf = 0.42f;
constexpr float kCorner = 0.1f;

// The right triangle of Triangle0 (right angle at the bottom left), turned by quarter turns
// counter-clockwise.
std::vector<Vector2> RightTriangle(int quarterTurns) {
    std::vector<Vector2> points{
        {-kBrickHalf, -kBrickHalf}, {kBrickHalf, -kBrickHalf}, {-kBrickHalf, kBrickHalf}};
    for (int turn = 0; turn < quarterTurns; ++turn)
        for (Vector2& point : points) point = {-point.y, point.x};
    return points;
}

std::vector<Vector2> Square(float half) {
    return {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
}

}  // namespace

CellOutline BrickOutline(CellType type) {
    switch (type) {
        case CellType::Triangle0:
            return {RightTriangle(0), 0, kCorner * 0.7f};
        case CellType::Triangle90:
            return {RightTriangle(1), 0, kCorner * 0.7f};
        case CellType::Triangle180:
            return {RightTriangle(2), 0, kCorner * 0.7f};
        case CellType::Triangle270:
            return {RightTriangle(3), 0, kCorner * 0.7f};
        case CellType::GravitySquare:
            return {Square(kGravityHalf), 0, kCorner};
        case CellType::GravityTriangle:
            return {Shapes::RegularPolygon(3, 0.5f), 0, kCorner * 0.7f};
        case CellType::GravityPentagon:
            return {Shapes::RegularPolygon(5, 0.47f), 0, kCorner};
        case CellType::GravityHexagon:
            return {Shapes::RegularPolygon(6, 0.46f), 0, kCorner};
        case CellType::GravityCircle:
            return {{}, 0.44f, 0};
        default:
            return {Square(kBrickHalf), 0, kCorner * 1.2f};
    }
}

}  // namespace Game
