/*
 * Asks the system for its network interfaces, turns each entry into a plain record and applies one
 * rule to the list. Keeping the rule apart from the system call lets it run on made-up lists.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <vector>

namespace engine {

// All four conditions must hold in the same entry, and one such entry is enough. An empty list
// gives NotReachable.
NetworkReachability Reachability::FromInterfaces(std::span<const Interface> interfaces) {
    const bool usable = std::any_of(interfaces.begin(), interfaces.end(), [](const Interface& i) {
        return i.up && i.running && !i.loopback && i.hasIpAddress;
    });
    return usable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

NetworkReachability Reachability::Current() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    // getifaddrs gives one entry per address (and one without an address per link).
    std::vector<Interface> interfaces;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // An entry may have no address at all, so the pointer is checked before its family is
        // read.
        const sa_family_t family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        interfaces.push_back({
            .name = entry->ifa_name != nullptr ? entry->ifa_name : "",
            .up = (entry->ifa_flags & IFF_UP) != 0,
            .running = (entry->ifa_flags & IFF_RUNNING) != 0,
            .loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0,
            .hasIpAddress = family == AF_INET || family == AF_INET6,
        });
    }
    // The records hold their own copies of the names, so the system's list can be freed before
    // they are judged.
    freeifaddrs(list);
    return FromInterfaces(interfaces);
}

}  // namespace engine
