#include "game/playfield/CellShapes.h"

#include <cmath>
#include <numbers>

namespace Game {
namespace {

using engine::Vector2;

constexpr float kBrickHalf = 0.45f;  // leaves a thin gap between neighbouring slots
constexpr float kGravityHalf = 0.42f;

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

// The points of a regular polygon around the centre, the first one straight up.
std::vector<Vector2> RegularPolygon(int sides, float radius) {
    std::vector<Vector2> points;
    for (int i = 0; i < sides; ++i) {
        const float angle = std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * i / sides;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

}  // namespace

CellOutline BrickOutline(CellType type) {
    switch (type) {
        case CellType::Triangle0:
            return {RightTriangle(0)};
        case CellType::Triangle90:
            return {RightTriangle(1)};
        case CellType::Triangle180:
            return {RightTriangle(2)};
        case CellType::Triangle270:
            return {RightTriangle(3)};
        case CellType::GravitySquare:
            return {Square(kGravityHalf)};
        case CellType::GravityTriangle:
            return {RegularPolygon(3, 0.5f)};
        case CellType::GravityPentagon:
            return {RegularPolygon(5, 0.47f)};
        case CellType::GravityHexagon:
            return {RegularPolygon(6, 0.46f)};
        case CellType::GravityCircle:
            return {{}, 0.44f};
        default:
            return {Square(kBrickHalf)};
    }
}

}  // namespace Game
