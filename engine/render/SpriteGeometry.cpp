/*
 * Turns a sprite into textured quads of four vertices and six indices. Both public functions work
 * out edges and texture coordinates, then AppendQuad writes them behind whatever the streams
 * already hold.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Indices are offset by the vertices already present: with 8 in the stream, the new triangles are
// 8, 9, 10 and 10, 11, 8.
void AppendQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color32 color,
                std::vector<Vertex>& vertices, std::vector<int>& indices) {
    const int base = static_cast<int>(vertices.size());
    vertices.push_back(Vertex{x0, y0, color.r, color.g, color.b, color.a, u0, v0});
    vertices.push_back(Vertex{x0, y1, color.r, color.g, color.b, color.a, u0, v1});
    vertices.push_back(Vertex{x1, y1, color.r, color.g, color.b, color.a, u1, v1});
    vertices.push_back(Vertex{x1, y0, color.r, color.g, color.b, color.a, u1, v0});
    for (int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(base + corner);
}

}  // namespace

void AppendSpriteQuad(const Sprite& sprite, Color32 color, bool flipX, bool flipY, std::vector<Vertex>& vertices,
                      std::vector<int>& indices) {
    const Vector2 size = sprite.size();
    const Vector2 pivot = sprite.pivot();
    float x0 = -pivot.x * size.x;
    float x1 = x0 + size.x;
    float y0 = -pivot.y * size.y;
    float y1 = y0 + size.y;
    // Mirroring flips around the object's position, where the pivot sits.
    if (flipX) std::tie(x0, x1) = std::pair{-x1, -x0};
    // Negating and swapping the edges keeps the lower one first, so the winding is unchanged; the
    // image itself is mirrored by the swapped texture coordinates below. A sprite 2 units wide
    // with pivot 0.25 spans -0.5 to 1.5, and -1.5 to 0.5 when flipped.
    if (flipY) std::tie(y0, y1) = std::pair{-y1, -y0};
    const Vector4 uv = sprite.uv();
    AppendQuad(x0, y0, x1, y1, flipX ? uv.z : uv.x, flipY ? uv.w : uv.y, flipX ? uv.x : uv.z, flipY ? uv.y : uv.w,
               color, vertices, indices);
}

void AppendSlicedSprite(const Sprite& sprite, const Rect& area, Color32 color, std::vector<Vertex>& vertices,
                        std::vector<int>& indices) {
    const float ppu = sprite.pixelsPerUnit();
    const Vector4 border = sprite.border();
    const Vector4 uv = sprite.uv();
    const Rect& rect = sprite.rect();
    // Borders in world units, shrunk evenly when the area is smaller than both together.
    float left = border.x / ppu;
    float bottom = border.y / ppu;
    float right = border.z / ppu;
    float top = border.w / ppu;
    // Borders of 0.6 and 0.2 in an area 0.4 wide are halved to 0.3 and 0.1, which leaves no middle
    // column. The second test keeps a zero sum out of the division.
    if (left + right > area.width && left + right > 0) {
        const float scale = area.width / (left + right);
        left *= scale;
        right *= scale;
    }
    if (bottom + top > area.height && bottom + top > 0) {
        const float scale = area.height / (bottom + top);
        bottom *= scale;
        top *= scale;
    }
    const float xs[4] = {area.x, area.x + left, area.x + area.width - right, area.x + area.width};
    const float ys[4] = {area.y, area.y + bottom, area.y + area.height - top, area.y + area.height};
    // Texture coordinates per pixel of the rect. The inner cuts below use the full pixel borders,
    // so a shrunk border shows all of its texels squeezed together, not a cropped part.
    const float du = (uv.z - uv.x) / rect.width;
    const float dv = (uv.w - uv.y) / rect.height;
    const float us[4] = {uv.x, uv.x + border.x * du, uv.z - border.z * du, uv.z};
    const float vs[4] = {uv.y, uv.y + border.y * dv, uv.w - border.w * dv, uv.w};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Cells without area add nothing; a sprite with no borders ends up as the middle quad
            // alone.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            AppendQuad(xs[column], ys[row], xs[column + 1], ys[row + 1], us[column], vs[row], us[column + 1],
                       vs[row + 1], color, vertices, indices);
        }
    }
}

}  // namespace engine
