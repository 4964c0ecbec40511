#pragma once

#include <string>

#include "app/Options.h"

namespace app {

// With --autoplay: a kept scripted player, seeded like the game, plays one run. Started in "Menu",
// it waits for the start-up and the main menu and starts the run of the chosen mode as the menu
// would. It gives up at the revival offer, and once the result dialog has paid its rewards it
// prints the dialog's result line on the standard output and ends the program;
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
