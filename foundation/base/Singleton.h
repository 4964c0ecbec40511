#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace foundation {

// Base of a scene component of which one instance is reachable from anywhere through Ins().
// T is the deriving component itself:
//
//   class Hud : public foundation::Singleton<Hud> { ... };
//   if (Hud* hud = Hud::Ins()) hud->Refresh();
//
// The instance registers itself when it wakes; a later instance of the same T replaces an earlier
// one. Ins() reads none before the first instance wakes and from the moment the registered one is
// destroyed. A deriving component that overrides Awake or OnDestroy calls the base hook.
template <class T>
class Singleton : public engine::Behaviour {
public:
    [[nodiscard]] static T* Ins() { return _instance.Get(); }

    // A component that is not a T throws std::bad_cast (a programming error).
    void Awake() override { _instance = &dynamic_cast<T&>(*this); }
    // Only the registered instance clears the registration.
    void OnDestroy() override {
        if (_instance.Origin() == static_cast<const engine::Object*>(this)) _instance = nullptr;
    }

protected:
    Singleton() = default;
    Singleton(const Singleton& other) : engine::Behaviour(other) {}

private:
    static inline engine::Ref<T> _instance;  // the registered instance, one per T
};

}  // namespace foundation
