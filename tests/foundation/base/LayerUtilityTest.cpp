/*
 * Checks the conversion between layer masks and layer indices, and the setters that put a layer on
 * one object or on its whole subtree.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/SceneObject.h"
#include "foundation/base/LayerUtility.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using foundation::LayerUtility;

TEST(LayerUtilityTest, LayerIndexIsTheHighestSetBit) {
    testing_support::LogCapture logs;
    struct Case {
        std::int32_t mask;
        int index;
    };
    // 0b1010 has bits 1 and 3 set, and the higher one gives 3. Bit 30 is the highest that counts,
    // as the mask is signed.
    for (const Case c : {Case{1, 0}, Case{256, 8}, Case{0b1010, 3}, Case{1 << 30, 30}, Case{0x7fffffff, 30}})
        EXPECT_EQ(LayerUtility::GetLayerIndex(c.mask), c.index) << c.mask;
    EXPECT_EQ(logs.Count(LogLevel::Error), 0);
}

TEST(LayerUtilityTest, MaskWithoutAUsableBitIsMinusOneWithAnError) {
    // A set sign bit spoils the whole mask: INT32_MIN | 1 also has bit 0 set and still gives -1.
    for (const std::int32_t mask : {std::int32_t{0}, INT32_MIN, std::int32_t{-1}, INT32_MIN | 1}) {
        // A new capture for each mask makes sure that each one logs its own error.
        testing_support::LogCapture logs;
        EXPECT_EQ(LayerUtility::GetLayerIndex(mask), -1) << mask;
        EXPECT_TRUE(logs.Contains("获取layermask的序号时出错", LogLevel::Error));
    }
}

TEST(LayerUtilityTest, MaskFromIndexWrapsAt32) {
    EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(0), 1);
    EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(8), 256);
    // 40 wraps to 40 - 32 = 8. Index 31 gives only the sign bit, a mask that GetLayerIndex does
    // not turn back into 31.
    EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(40), 256);
    EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(31), INT32_MIN);
}

TEST(LayerUtilityTest, SetLayerReachesEveryDescendantOnlyWhenRecursive) {
    testing_support::TestEngine test;
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child");
    SceneObject* grandChild = SceneObject::Create("grandChild");
    child->transform()->SetParent(root->transform());
    grandChild->transform()->SetParent(child->transform());

    LayerUtility::SetLayer(*root, 1 << 5);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(child->layer(), 0);
    LayerUtility::SetLayerRecursion(*root, 1 << 9);
    EXPECT_EQ(grandChild->layer(), 9);
    // This variant takes the index itself, not a mask, and starts at the child, so the root above
    // keeps 9.
    LayerUtility::SetLayerRecursionByIndex(*child, 3);
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(child->layer(), 3);
    EXPECT_EQ(grandChild->layer(), 3);

    testing_support::LogCapture logs;
    LayerUtility::SetLayer(*root, 0);  // -1: the engine refuses it and keeps the layer
    EXPECT_EQ(root->layer(), 9);
    // One error comes from converting the empty mask, the other from the engine refusing layer -1.
    EXPECT_EQ(logs.Count(LogLevel::Error), 2);
}
