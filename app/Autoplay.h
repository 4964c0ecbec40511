#pragma once

#include <string>

#include "app/Options.h"

namespace app {

// With --autoplay: a kept scripted player, seeded like the game, plays the run of the play scene.
// When the run is over it prints the result line on the standard output and ends the program;
// when the run cannot start or cannot end, it prints the reason (with the first error logged)
// on the standard error and ends the program, which then exits non-zero.
class Autoplay {
public:
    explicit Autoplay(const Options& options);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    [[nodiscard]] bool failed() const { return failed_; }

private:
    bool failed_ = false;
    std::string firstError_;
    int logSink_ = 0;
};

}  // namespace app
