/*
 * Checks that the pass for the software path rewrites the vertex and index vectors in place for
 * upright rectangles and leaves other shapes as they were. Each test hands over four corners with
 * the index order 0, 1, 2, 2, 3, 0 and looks at the vectors afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RectangleOrder.h"

namespace {

engine::Vertex At(float x, float y, float u = 0, float v = 0) { return {x, y, 255, 255, 255, 255, u, v}; }

TEST(RectangleOrder, UprightRectanglesGetTheCopyOrderAndWholePixels) {
    // Bottom-left, top-left, top-right, bottom-right in output pixels (y down), split 0–2.
    std::vector<engine::Vertex> vertices{At(10.4f, 30.6f, 0, 1), At(10.4f, 10.2f, 0, 0), At(42.4f, 10.2f, 1, 0),
                                         At(42.4f, 30.6f, 1, 1)};
    std::vector<int> indices{0, 1, 2, 2, 3, 0};
    engine::OrderRectanglesForSoftwarePath(vertices, indices);
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 3, 1, 3, 0}));  // TL, TR, BR, TL, BR, BL
    // Corners move to the nearest whole pixel: 10.4 and 10.2 become 10, 42.4 becomes 42 and 30.6
    // rounds up to 31.
    EXPECT_EQ(vertices[1].x, 10);
    EXPECT_EQ(vertices[1].y, 10);
    EXPECT_EQ(vertices[3].x, 42);
    EXPECT_EQ(vertices[3].y, 31);
    EXPECT_EQ(vertices[3].u, 1) << "texture coordinates stay";
}

TEST(RectangleOrder, OtherTrianglesAreLeftAlone) {
    struct Case {
        const char* what;
        std::vector<engine::Vertex> vertices;
    };
    engine::Vertex tinted = At(10, 0);
    tinted.r = 0;
    // Each case breaks one condition: edges not parallel to the axes, a corner of another colour,
    // or a height of zero.
    const Case cases[] = {
        {"rotated", {At(0, 5), At(5, 0), At(10, 5), At(5, 10)}},
        {"two colours", {At(0, 10), At(0, 0), tinted, At(10, 10)}},
        {"flat", {At(0, 0), At(0, 0), At(10, 0), At(10, 0)}},
    };
    for (const Case& c : cases) {
        auto vertices = c.vertices;
        std::vector<int> indices{0, 1, 2, 2, 3, 0};
        engine::OrderRectanglesForSoftwarePath(vertices, indices);
        EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 2, 3, 0})) << c.what;
        EXPECT_EQ(vertices[0].x, c.vertices[0].x) << c.what;
    }
}

}  // namespace
