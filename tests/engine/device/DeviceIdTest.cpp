/*
 * Checks that a device id is 32 lower-case hex digits derived from the machine id, repeatable, and
 * not revealing its source.
 */
#include "engine/device/DeviceId.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::DeviceId;

// True for an empty string too, so callers check the length separately.
bool IsLowerHex(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

TEST(DeviceIdTest, IdIsAStableHashThatNeverShowsTheMachineId) {
    const std::string machineId = "4c4c4544003a4e10804bb6c04f4e4d32";
    const std::string id = DeviceId::FromMachineId(machineId);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(IsLowerHex(id)) << id;
    EXPECT_NE(id, machineId);
    EXPECT_EQ(id.find(machineId.substr(0, 8)), std::string::npos);
    // Surrounding blanks are removed before hashing, so a line break left from reading a file does
    // not change the id.
    EXPECT_EQ(DeviceId::FromMachineId(machineId + "\n"), id);
    EXPECT_EQ(DeviceId::FromMachineId("  " + machineId), id);
    // Differs from the first machine id in its last digit only.
    EXPECT_NE(DeviceId::FromMachineId("4c4c4544003a4e10804bb6c04f4e4d33"), id);
}

TEST(DeviceIdTest, ThisMachinesIdIsTheSameOnEveryCall) {
    const std::string id = DeviceId::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(IsLowerHex(id)) << id;
    EXPECT_EQ(DeviceId::UniqueIdentifier(), id);
    EXPECT_NE(id, "00000000000000000000000000000000");
}

}  // namespace
