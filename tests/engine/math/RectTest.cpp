/*
 * Checks a rectangle stored as a minimum corner plus a size: its derived edges, which points it
 * contains and when two of them overlap.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectTest, EdgesCentreAndSize) {
    // The last two values are width and height, so xMax is 1 + 4 = 5 and yMax is 2 + 6 = 8.
    // MinMaxRect takes the edges instead.
    const Rect rect{1.0f, 2.0f, 4.0f, 6.0f};
    EXPECT_EQ(rect.xMin(), 1.0f);
    EXPECT_EQ(rect.xMax(), 5.0f);
    EXPECT_EQ(rect.yMin(), 2.0f);
    EXPECT_EQ(rect.yMax(), 8.0f);
    EXPECT_EQ(rect.center(), (Vector2{3.0f, 5.0f}));
    EXPECT_EQ(rect.size(), (Vector2{4.0f, 6.0f}));
    EXPECT_EQ(rect.position(), (Vector2{1.0f, 2.0f}));
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 8.0f), rect);
    EXPECT_EQ((Rect{Vector2{1.0f, 2.0f}, Vector2{4.0f, 6.0f}}), rect);
}

TEST(RectTest, ContainsIncludesTheMinimumEdgesOnly) {
    const Rect rect{0.0f, 0.0f, 2.0f, 1.0f};
    // Leaving out the maximum edges means that a point on the border of two adjoining rectangles
    // belongs to just one of them.
    const struct {
        Vector2 point;
        bool inside;
    } cases[] = {{{1.0f, 0.5f}, true},  {{0.0f, 0.0f}, true},    {{2.0f, 0.5f}, false},
                 {{1.0f, 1.0f}, false}, {{-0.01f, 0.5f}, false}, {{1.99f, 0.99f}, true},
                 {{1.0f, -0.5f}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
        // The z value must have no influence, hence the 99.
        EXPECT_EQ(rect.Contains(Vector3{c.point.x, c.point.y, 99.0f}), c.inside);
    }
}

TEST(RectTest, OverlapsNeedsSharedInterior) {
    const Rect rect{0.0f, 0.0f, 2.0f, 2.0f};
    EXPECT_TRUE(rect.Overlaps({1.0f, 1.0f, 2.0f, 2.0f}));
    EXPECT_TRUE(rect.Overlaps({0.5f, 0.5f, 0.5f, 0.5f}));
    // Asked from the small rectangle, no corner of the big one lies inside it, so testing corners
    // alone would miss this overlap.
    EXPECT_TRUE((Rect{0.5f, 0.5f, 0.5f, 0.5f}.Overlaps(rect)));
    // Touching along x = 2, or along y = 0 in the next check, shares an edge but no area.
    EXPECT_FALSE(rect.Overlaps({2.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(rect.Overlaps({0.0f, -3.0f, 2.0f, 3.0f}));
    EXPECT_FALSE(rect.Overlaps({5.0f, 5.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace engine
