#pragma once

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

class ClientEvent;

// Arguments of an event, boxed; listeners unbox them by position (std::any_cast).
using EventArgs = std::vector<std::any>;

// A listener of a ClientEvent: a callable plus the identity that Remove compares. Two listeners
// are equal when they are the same method bound to the same object (Bind), or carry the same
// owner and slot (Keyed).
class EventListener {
public:
    using Function = std::function<void(const ClientEvent& evt, const EventArgs& args)>;

    //   evt.Register(EventListener::Bind(this, &Hud::OnCupsChanged));
    template <class C>
    [[nodiscard]] static EventListener Bind(C* target,
                                            void (C::*method)(const ClientEvent&, const EventArgs&)) {
        static_assert(sizeof(method) <= sizeof(MethodKey), "method pointer does not fit the key");
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(method));
        return EventListener(
            [target, method](const ClientEvent& evt, const EventArgs& args) { (target->*method)(evt, args); },
            target, &typeid(C), key);
    }

    // A callable identified by its owner and a slot number of the owner's choosing.
    [[nodiscard]] static EventListener Keyed(const void* owner, int slot, Function function) {
        MethodKey key{};
        std::memcpy(key.data(), &slot, sizeof(slot));
        return EventListener(std::move(function), owner, &typeid(void), key);
    }

    void operator()(const ClientEvent& evt, const EventArgs& args) const { function_(evt, args); }

    friend bool operator==(const EventListener& a, const EventListener& b) {
        return a.target_ == b.target_ && *a.targetType_ == *b.targetType_ && a.method_ == b.method_;
    }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    EventListener(Function function, const void* target, const std::type_info* targetType, MethodKey method)
        : function_(std::move(function)), target_(target), targetType_(targetType), method_(method) {}

    Function function_;
    const void* target_;
    const std::type_info* targetType_;
    MethodKey method_;
};
