#pragma once

#include <string>

namespace engine {

// A named motion of a given length that an animator state plays. It carries its timing only:
// what it moves is up to the components that read the animator's state.
struct AnimationClip {
    std::string name;
    float length = 1;  // seconds of one pass
    bool loop = false;
};

}  // namespace engine
