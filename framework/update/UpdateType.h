#pragma once

#include <cstdint>

namespace framework {

// What the version check answered.
enum class UpdateType : std::int32_t {
    NoUpdate = 0,  // the build is current; its downloaded files are verified
    MainPak = 1,   // a new full package exists
    Patch = 2,     // files must be downloaded or deleted
};

}  // namespace framework
