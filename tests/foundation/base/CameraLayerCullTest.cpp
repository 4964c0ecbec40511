/*
 * Checks how a list of layer and distance pairs becomes the camera's culling distances, each
 * multiplied by a static bias.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "foundation/base/CameraLayerCull.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using foundation::CameraLayerCull;

TEST(CameraLayerCullTest, ListedLayersGetBiasedDistancesLaterEntriesWinOthersStayAtTheFarPlane) {
    testing_support::TestEngine test;
    testing_support::LogCapture logs;
    SceneObject* object = SceneObject::Create("camera");
    auto* cull = object->AddComponent<CameraLayerCull>();
    // Layer 8 is listed twice and the later 70 wins: 70 * 2 = 140. Layer 32 is past the last valid
    // index, 31, and is reported.
    cull->LayerCull = {{8, 50}, {3, 10}, {8, 70}, {32, 5}};
    CameraLayerCull::Bias = 2;
    test.StepFrames(1);
    // Bias is static and would leak into other tests; the distances already worked out keep the
    // old factor.
    CameraLayerCull::Bias = 1;

    EXPECT_EQ(CameraLayerCull::Ins(), cull);
    const auto& distances = cull->layerCullDistances();
    EXPECT_EQ(distances[8], 140);
    EXPECT_EQ(distances[3], 20);
    for (int layer : {0, 1, 9, 31}) EXPECT_EQ(distances[layer], 0) << layer;
    EXPECT_TRUE(logs.Contains("layer 32", LogLevel::Error));
}
