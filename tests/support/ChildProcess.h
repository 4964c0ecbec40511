#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Runs `program` with `arguments` (no shell) and waits for it: its exit status, or -1 when it
// could not start or did not exit normally.
[[nodiscard]] int RunProgram(std::string program, std::vector<std::string> arguments);

}  // namespace testing_support
