#pragma once

#include <span>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

// Whether a network is usable, judged from this machine's interfaces alone (no traffic is sent):
// reachable when some interface other than loopback is up, running and has an IP address.
class Reachability {
public:
    struct Interface {
        std::string name{};
        bool up = false;
        bool running = false;
        bool loopback = false;
        bool hasIpAddress = false;
    };

    [[nodiscard]] static NetworkReachability Current();
    [[nodiscard]] static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
    // The rule applied to a list of interfaces.
    [[nodiscard]] static NetworkReachability FromInterfaces(std::span<const Interface> interfaces);
};

}  // namespace engine
