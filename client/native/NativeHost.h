#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/json/JArray.h"

// What the game and the host application behind the bridge exchange. The host is compiled into
// the program (never looked up by a configured name); the bridge calls it by function name.

// The host's two entry points back into the game: a reply to a numbered call and a named event.
// The host calls them on the main thread.
class NativeHostCallback {
public:
    virtual ~NativeHostCallback() = default;
    virtual void onCallback(int id, const std::string& content) = 0;
    virtual void onEvent(const std::string& evt, const std::string& content) = 0;
};

// One value of an analytics parameter map as the host receives it.
using HostMapValue = std::variant<std::string, std::int32_t, bool, foundation::json::JArrayPtr, double>;
using HostMap = std::vector<std::pair<std::string, HostMapValue>>;
using HostBytes = std::vector<std::uint8_t>;

// One argument of a host call: texts, 32-bit integers (reply ids too), 64-bit times, flags,
// bytes, a parameter map or the call-back object.
using HostArg = std::variant<std::string, std::int32_t, std::int64_t, bool, HostBytes, HostMap,
                             std::shared_ptr<NativeHostCallback>>;
// What a host call returns: nothing, a text or a flag.
using HostValue = std::variant<std::monostate, std::string, bool>;

// A host call that failed: a missing function, wrong arguments, or a failure the host reports.
class NativeHostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The host application as the bridge sees it.
class NativeHost {
public:
    virtual ~NativeHost() = default;
    // The name of the host function with this id; empty when the host has none.
    [[nodiscard]] virtual std::string GetFunc(int id) = 0;
    // Calls the host function of that name; throws NativeHostError when it cannot.
    virtual HostValue Call(const std::string& name, const std::vector<HostArg>& args) = 0;
};
