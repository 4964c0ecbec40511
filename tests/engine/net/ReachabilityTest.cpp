#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

namespace {

using engine::NetworkReachability;
using engine::Reachability;
using Interface = Reachability::Interface;

TEST(ReachabilityTest, OnlyARunningNonLoopbackInterfaceWithAnAddressCounts) {
    const Interface loopback{.name = "lo", .up = true, .running = true, .loopback = true, .hasIpAddress = true};
    const Interface ethernet{.name = "eth0", .up = true, .running = true, .hasIpAddress = true};
    const Interface down{.name = "eth1", .up = false, .running = false, .hasIpAddress = true};
    const Interface noCarrier{.name = "wlan0", .up = true, .running = false, .hasIpAddress = true};
    const Interface noAddress{.name = "eth2", .up = true, .running = true, .hasIpAddress = false};
    struct Case {
        std::vector<Interface> interfaces;
        NetworkReachability expected;
    };
    const std::vector<Case> cases = {
        {{}, NetworkReachability::NotReachable},
        {{loopback}, NetworkReachability::NotReachable},
        {{loopback, down, noCarrier, noAddress}, NetworkReachability::NotReachable},
        {{loopback, ethernet}, NetworkReachability::ReachableViaLocalAreaNetwork},
        {{down, ethernet}, NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Reachability::FromInterfaces(cases[i].interfaces), cases[i].expected) << "case " << i;
}

TEST(ReachabilityTest, CurrentAgreesWithIsReachable) {
    EXPECT_EQ(Reachability::IsReachable(), Reachability::Current() != NetworkReachability::NotReachable);
}

}  // namespace
