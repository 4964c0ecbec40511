#pragma once

#include <string>

#include "foundation/json/JObject.h"

namespace VyPlugin {

// What the application tells the game-center client about itself. Properties are read whenever
// the client needs them, so an implementation may compute them on each read.
class QuorvaConfig {
public:
    virtual ~QuorvaConfig() = default;

    [[nodiscard]] virtual std::string AppID() const = 0;       // the application's id at the service
    [[nodiscard]] virtual std::string UDID() const = 0;        // the device id
    [[nodiscard]] virtual std::string PkgType() const = 0;     // the distribution channel
    [[nodiscard]] virtual std::string PkgVersion() const = 0;  // version code "." patch version
    [[nodiscard]] virtual foundation::json::JObjectPtr DeviceInfo() const = 0;
};

}  // namespace VyPlugin
