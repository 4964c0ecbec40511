/*
 * Finds pairs of triangles that form an upright rectangle of one colour, gives their indices a
 * fixed corner order and rounds their corners to whole coordinates. Indices are taken six at a
 * time, and OrderPair works on each group in place. Its tests all come before its first write, so
 * a rejected group stays untouched.
 */
#include "engine/render/RectangleOrder.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool SameColour(const Vertex& a, const Vertex& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Compares exactly and includes the texture coordinates, so vertices at one point with different u
// or v count as separate corners.
bool SameCorner(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && SameColour(a, b);
}

// Rewrites six indices when they cover an upright rectangle with its four corners. Corners are
// told apart by their data, so pairs that repeat a corner under another index count too.
void OrderPair(std::span<Vertex> vertices, int* six) {
    int corners[4];
    int cornerOf[6];
    int count = 0;
    for (int i = 0; i < 6; ++i) {
        const Vertex& vertex = vertices[static_cast<std::size_t>(six[i])];
        const auto known = std::find_if(corners, corners + count, [&](int index) {
            return SameCorner(vertices[static_cast<std::size_t>(index)], vertex);
        });
        // A new corner gets the next slot; a fifth one rules the rectangle out. Indices 0, 1, 2,
        // 2, 3, 0 fill corners with 0, 1, 2, 3 and cornerOf with 0, 1, 2, 2, 3, 0.
        if (known == corners + count) {
            if (count == 4) return;
            corners[count++] = six[i];
        }
        cornerOf[i] = static_cast<int>(known - corners);
    }
    if (count != 4) return;
    const Vertex& first = vertices[static_cast<std::size_t>(corners[0])];
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (int index : corners) {
        const Vertex& v = vertices[static_cast<std::size_t>(index)];
        if (!SameColour(v, first)) return;
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x), minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    // Without width or height, left and right or top and bottom could not be told apart.
    if (minX == maxX || minY == maxY) return;
    int topLeft = -1, topRight = -1, bottomRight = -1, bottomLeft = -1;
    for (int index : corners) {
        const Vertex& v = vertices[static_cast<std::size_t>(index)];
        const bool left = v.x == minX, right = v.x == maxX, top = v.y == minY, bottom = v.y == maxY;
        if (top && left) topLeft = index;
        else if (top && right) topRight = index;
        else if (bottom && right) bottomRight = index;
        else if (bottom && left) bottomLeft = index;
        else return;
    }
    if (topLeft < 0 || topRight < 0 || bottomRight < 0 || bottomLeft < 0) return;
    // The pair must share a diagonal, so it covers the rectangle exactly once.
    const int shared = static_cast<int>(std::count_if(cornerOf, cornerOf + 3, [&](int corner) {
        return std::find(cornerOf + 3, cornerOf + 6, corner) != cornerOf + 6;
    }));
    if (shared != 2) return;
    // The smallest y counts as the top. Both triangles start at the top left and include the
    // bottom right, whichever diagonal the input used.
    const int ordered[6] = {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft};
    std::copy(ordered, ordered + 6, six);
    const float left = std::round(minX), right = std::round(maxX), top = std::round(minY), bottom = std::round(maxY);
    float snappedX[6], snappedY[6];  // from the original corners, as an index may repeat
    // Top left and bottom right occur twice in six. With minX 10.4, writing at once would store
    // 10, and the second visit would no longer match minX and would take the right edge.
    for (int i = 0; i < 6; ++i) {
        const Vertex& v = vertices[static_cast<std::size_t>(six[i])];
        snappedX[i] = v.x == minX ? left : right;
        snappedY[i] = v.y == minY ? top : bottom;
    }
    for (int i = 0; i < 6; ++i) {
        vertices[static_cast<std::size_t>(six[i])].x = snappedX[i];
        vertices[static_cast<std::size_t>(six[i])].y = snappedY[i];
    }
}

}  // namespace

void OrderRectanglesForSoftwarePath(std::span<Vertex> vertices, std::span<int> indices) {
    // Grouping goes by position: a rectangle whose triangles fall into two groups is not
    // recognised, and fewer than six trailing indices are left alone. Each index must lie within
    // vertices, as OrderPair looks them up unchecked.
    for (std::size_t i = 0; i + 6 <= indices.size(); i += 6) OrderPair(vertices, &indices[i]);
}

}  // namespace engine
