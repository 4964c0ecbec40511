#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to a scene object or component (or an interface of one). It reads as none the
// moment its object is destroyed, long before the memory is freed at the end of the frame.
// Copyable and cheap; compare with nullptr or test in a boolean context before use.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = LifeOf(target);
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    [[nodiscard]] T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    // The object the handle was made from, alive or not (for the copier's remapping).
    [[nodiscard]] const Object* Origin() const { return life_ ? life_->target : nullptr; }

private:
    template <class U>
    friend class Ref;

    static std::shared_ptr<detail::LifeBlock> LifeOf(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(target)->life_;
        } else {
            const Object* object = dynamic_cast<const Object*>(target);
            return object ? object->life_ : nullptr;
        }
    }

    T* ptr_ = nullptr;
    std::shared_ptr<detail::LifeBlock> life_;
};

}  // namespace engine
