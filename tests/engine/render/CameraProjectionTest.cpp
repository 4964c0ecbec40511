/*
 * Checks how an orthographic projection converts between world, viewport and screen coordinates.
 * One portrait setup feeds three tests: points worked out by hand, conversions chained there and
 * back, and the scale and offset handed to the renderer. Screen y grows upwards from the bottom
 * edge while a render view counts rows down from the top, so the last test flips y before
 * comparing.
 */
#include <gtest/gtest.h>

#include "engine/render/OrthographicProjection.h"

namespace {

engine::OrthographicProjection Portrait() {
    engine::OrthographicProjection projection;
    projection.orthographicSize = 5;
    projection.position = {1.5f, -2, -10};
    projection.outputWidth = 1080;
    projection.outputHeight = 1920;
    return projection;
}

TEST(OrthographicProjection, KnownPointsLandWhereExpected) {
    const auto projection = Portrait();
    EXPECT_FLOAT_EQ(projection.aspect(), 0.5625f);
    const engine::Vector3 centre = projection.WorldToScreenPoint({1.5f, -2, 0});
    EXPECT_FLOAT_EQ(centre.x, 540);
    EXPECT_FLOAT_EQ(centre.y, 960);
    EXPECT_FLOAT_EQ(centre.z, 10);  // in front of the camera
    const engine::Vector3 top = projection.WorldToViewportPoint({1.5f, 3, 0});
    EXPECT_FLOAT_EQ(top.y, 1);
    // The z passed in is the distance from the camera: 10 in front of a camera at z -10 is world z
    // 0.
    const engine::Vector3 corner = projection.ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(corner.x, 1.5f - 5 * 0.5625f, 1e-5f);
    EXPECT_NEAR(corner.y, -7, 1e-5f);
    EXPECT_NEAR(corner.z, 0, 1e-5f);
}

TEST(OrthographicProjection, ConversionsRoundTrip) {
    auto halfViewport = Portrait();
    halfViewport.viewportX = 0.5f;
    halfViewport.viewportWidth = 0.5f;
    halfViewport.viewportY = 0.25f;
    halfViewport.viewportHeight = 0.5f;
    // The point (10, -20, -1) lies outside the view, so a conversion that clamped to the screen
    // would fail the round trip.
    for (const auto& projection : {Portrait(), halfViewport}) {
        for (const engine::Vector3 world : {engine::Vector3{0, 0, 0}, engine::Vector3{-3.25f, 4.5f, 2},
                                            engine::Vector3{10, -20, -1}}) {
            const engine::Vector3 screen = projection.WorldToScreenPoint(world);
            const engine::Vector3 back = projection.ScreenToWorldPoint(screen);
            EXPECT_NEAR(back.x, world.x, 1e-4f);
            EXPECT_NEAR(back.y, world.y, 1e-4f);
            EXPECT_NEAR(back.z, world.z, 1e-4f);
            const engine::Vector3 viewport = projection.WorldToViewportPoint(world);
            const engine::Vector3 viaViewport = projection.ViewportToScreenPoint(viewport);
            EXPECT_NEAR(viaViewport.x, screen.x, 1e-3f);
            EXPECT_NEAR(viaViewport.y, screen.y, 1e-3f);
            const engine::Vector3 viewportBack = projection.ScreenToViewportPoint(screen);
            EXPECT_NEAR(viewportBack.x, viewport.x, 1e-5f);
            EXPECT_NEAR(viewportBack.y, viewport.y, 1e-5f);
        }
    }
}

TEST(OrthographicProjection, RenderViewPutsWorldPointsOnTheirScreenPixels) {
    auto projection = Portrait();
    projection.viewportY = 0.25f;
    projection.viewportHeight = 0.5f;
    // The same 10 units now fill 960 rows, 96 pixels per unit. World y 0.5 is 2.5 units above the
    // centre, so it lands 240 rows above the middle row, at 1920 - 1200 = 720 from the top.
    const engine::RenderView view = projection.ToRenderView();
    for (const engine::Vector3 world : {engine::Vector3{1.5f, -2, 0}, engine::Vector3{-1, 0.5f, 0}}) {
        const engine::Vector3 screen = projection.WorldToScreenPoint(world);
        // Render views use a top-left origin.
        EXPECT_NEAR(world.x * view.scaleX + view.offsetX, screen.x, 1e-3f);
        EXPECT_NEAR(world.y * view.scaleY + view.offsetY, 1920 - screen.y, 1e-3f);
    }
    EXPECT_EQ(view.viewport, (engine::PixelRect{0, 480, 1080, 960}));
}

}  // namespace
