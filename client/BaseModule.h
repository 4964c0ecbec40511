#pragma once

#include <functional>

// A service module of the client root. The root starts its modules one after another: each gets a
// continuation from Init and calls it when the next module may start (at once, or later).
class BaseModule {
public:
    virtual ~BaseModule() = default;

    // Starts the module; `cb` (may be empty) starts the next module.
    virtual void Init(std::function<void()> cb) = 0;
    // Called once after every module has started, in module order.
    virtual void Ready() = 0;
    // Called when the client root is destroyed.
    virtual void Destroy() = 0;
};
