#pragma once

namespace foundation {

// Implemented by a component of a pooled object that wants to hear when the pool hands the object
// out and takes it back. The pool calls the first such component on the object itself (children
// are not searched), and only when the pool's _sendPoolMsg is on.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    // After the object was placed and activated.
    virtual void OnPoolSpawn() = 0;
    // After the object was deactivated.
    virtual void OnPoolDespawn() = 0;
};

}  // namespace foundation
