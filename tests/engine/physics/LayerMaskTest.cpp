/*
 * Tests the table that gives physics layers their names and the bit masks built from those names,
 * including unknown names and layers outside 0 to 31.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "tests/support/LogCapture.h"

using engine::LayerMask;

TEST(LayerMaskTest, NamesMapToLayersAndMasks) {
    LayerMask::SetLayerName(8, "HitTarget");
    LayerMask::SetLayerName(31, "TopLimit");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("HitTarget"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "HitTarget");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Layer 8 gives bit 8 and "Default" bit 0, together 257; the unknown name adds nothing.
    EXPECT_EQ(LayerMask::GetMask({"HitTarget", "Default", "Nope"}), (1 << 8) | 1);
    // Layer 31 is the sign bit of an int, so the mask is compared as unsigned.
    EXPECT_EQ(static_cast<unsigned>(LayerMask::GetMask({"TopLimit"})), 1u << 31);
    // An empty name removes the entry. Both names set here are cleared again, so that they do not
    // stay behind in the static table for other tests.
    LayerMask::SetLayerName(8, "");
    EXPECT_EQ(LayerMask::NameToLayer("HitTarget"), -1);
    LayerMask::SetLayerName(31, "");
}

TEST(LayerMaskTest, LayerOutsideTheTableIsRefused) {
    testing_support::LogCapture logs;
    LayerMask::SetLayerName(32, "Far");
    EXPECT_TRUE(logs.Contains("layer 32 is outside 0 to 31", engine::LogLevel::Error));
    EXPECT_EQ(LayerMask::NameToLayer("Far"), -1);
}
