#pragma once

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace engine {

// Runs a hook of `target`; an exception it throws is logged ("<hook> of <target>: <what>") and the
// caller goes on, as a component engine does with every script hook.
template <class Call>
void GuardedCall(const Object& target, const char* hook, Call call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(std::string(hook) + " of " + target.ToString() + ": " + e.what());
    } catch (...) {
        Debug::LogException(std::string(hook) + " of " + target.ToString() + ": unknown exception");
    }
}

}  // namespace engine
