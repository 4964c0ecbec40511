/*
 * Parses the command line, then exits with 2 on a bad argument, with 0 after printing help, or
 * with RunGame's code.
 */
#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    std::string error;
    std::optional<app::Options> options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "brickfield: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    return app::RunGame(*options);
}
