#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Runs `program` with `arguments` (no shell) and waits for it: its exit status, or -1 when it
// could not start or did not exit normally.
[[nodiscard]] int RunProgram(std::string program, std::vector<std::string> arguments);

struct ProgramRun {
    int exitCode = -1;  // -1 when it could not start or did not exit normally
    std::string out;    // what it wrote on the standard output
    std::string err;    // and on the standard error
};

// Like RunProgram, with the standard input empty, both outputs kept, and `environment`
// ("NAME=value" to set, "NAME" alone to unset) applied over this process's environment.
[[nodiscard]] ProgramRun RunProgramCapturing(const std::string& program, std::vector<std::string> arguments,
                                             const std::vector<std::string>& environment = {});

}  // namespace testing_support
