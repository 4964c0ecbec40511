/*
 * Splits a triangle or quad whose texture coordinates leave [0, 1] into one piece per whole-number
 * cell of texture space. For each cell AppendUvWrapped clips a fresh copy of the polygon against
 * the four sides with ClipAgainst, which has Blend make the new corners on a cut. The piece is
 * then shifted into [0, 1] and appended as a triangle fan, leaving what the streams already hold
 * in place.
 */
#include "engine/render/UvWrap.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A clipped quadrilateral never exceeds 4 + 4 corners.
constexpr int kMaxCorners = 8;
// Pieces further apart than this many repeats are not drawn (a safety bound for wild scales).
constexpr int kMaxRepeats = 64;

struct Polygon {
    Vertex corners[kMaxCorners];
    int count = 0;
};

Vertex Blend(const Vertex& p, const Vertex& q, float t) {
    auto mix8 = [t](std::uint8_t a, std::uint8_t b) {
        // Rounds to the nearest step: halfway from 0 to 255 is 127.5, stored as 128.
        return static_cast<std::uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
    };
    return Vertex{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, mix8(p.r, q.r), mix8(p.g, q.g), mix8(p.b, q.b),
                  mix8(p.a, q.a),       p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t};
}

// Keeps the part of `polygon` where sign × (coordinate − limit) ≥ 0; axis 0 is u, 1 is v.
Polygon ClipAgainst(const Polygon& polygon, int axis, float limit, float sign) {
    Polygon out;
    auto side = [&](const Vertex& vertex) { return sign * ((axis == 0 ? vertex.u : vertex.v) - limit); };
    for (int i = 0; i < polygon.count; ++i) {
        const Vertex& current = polygon.corners[i];
        const Vertex& next = polygon.corners[(i + 1) % polygon.count];
        const float sc = side(current);
        const float sn = side(next);
        // A corner exactly on the limit counts as inside. Adding it before the crossing keeps the
        // corners in order around the polygon.
        if (sc >= 0 && out.count < kMaxCorners) out.corners[out.count++] = current;
        // The two sides differ in sign, so the divisor is not 0. An edge from u = 0.5 to 1.5 cut
        // at 1 with sign -1 has sides 0.5 and -0.5, so t = 0.5.
        if ((sc < 0) != (sn < 0) && out.count < kMaxCorners) out.corners[out.count++] = Blend(current, next, sc / (sc - sn));
    }
    return out;
}

}  // namespace

void AppendUvWrapped(std::span<const Vertex> corners, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    if (corners.size() < 3 || corners.size() > 4) return;
    float uMin = corners[0].u, uMax = corners[0].u, vMin = corners[0].v, vMax = corners[0].v;
    for (const Vertex& corner : corners) {
        uMin = std::min(uMin, corner.u), uMax = std::max(uMax, corner.u);
        vMin = std::min(vMin, corner.v), vMax = std::max(vMax, corner.v);
    }
    // floor, not a cast, so negative coordinates find their cell: u from -0.5 to 0.5 covers cells
    // -1 and 0.
    const int i0 = static_cast<int>(std::floor(uMin));
    const int j0 = static_cast<int>(std::floor(vMin));
    const int i1 = std::min(static_cast<int>(std::ceil(uMax)), i0 + kMaxRepeats);
    const int j1 = std::min(static_cast<int>(std::ceil(vMax)), j0 + kMaxRepeats);
    // The max gives a flat range one pass: with every u at 2, i0 and i1 are both 2 and the loop
    // would otherwise draw nothing.
    for (int i = i0; i < std::max(i1, i0 + 1); ++i) {
        for (int j = j0; j < std::max(j1, j0 + 1); ++j) {
            Polygon piece;
            std::copy(corners.begin(), corners.end(), piece.corners);
            piece.count = static_cast<int>(corners.size());
            piece = ClipAgainst(piece, 0, static_cast<float>(i), 1);
            piece = ClipAgainst(piece, 0, static_cast<float>(i + 1), -1);
            piece = ClipAgainst(piece, 1, static_cast<float>(j), 1);
            piece = ClipAgainst(piece, 1, static_cast<float>(j + 1), -1);
            if (piece.count < 3) continue;
            const int first = static_cast<int>(vertices.size());
            for (int k = 0; k < piece.count; ++k) {
                Vertex vertex = piece.corners[k];
                // Subtracts the cell number rather than taking the fraction, so the right edge of
                // cell 1, u = 2, becomes 1 and not 0. The clamp absorbs rounding from the blend.
                vertex.u = std::clamp(vertex.u - static_cast<float>(i), 0.0f, 1.0f);
                vertex.v = std::clamp(vertex.v - static_cast<float>(j), 0.0f, 1.0f);
                vertices.push_back(vertex);
            }
            // A fan from the first corner, which relies on the piece being convex: four corners
            // from 10 give 10,11,12 and 10,12,13, the index pattern FindTintedQuad accepts.
            for (int k = 1; k + 1 < piece.count; ++k) {
                indices.push_back(first);
                indices.push_back(first + k);
                indices.push_back(first + k + 1);
            }
        }
    }
}

}  // namespace engine
