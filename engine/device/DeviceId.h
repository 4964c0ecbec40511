#pragma once

#include <string>
#include <string_view>

namespace engine {

// A stable identifier of this machine for this game: derived from the system's machine id
// (/etc/machine-id), hashed with a key of the game's own so that the raw id never leaves the
// machine and other programs cannot match it.
class DeviceId {
public:
    // 32 lowercase hexadecimal digits; the same on every run on this machine. Without a machine
    // id it is derived from the host name instead (and a warning is logged).
    [[nodiscard]] static std::string UniqueIdentifier();
    // The identifier for a given machine id text (surrounding blanks ignored).
    [[nodiscard]] static std::string FromMachineId(std::string_view machineId);
};

}  // namespace engine
