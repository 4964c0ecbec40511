#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/CopyMap.h"
#include "engine/core/Object.h"
#include "engine/core/RefRecorder.h"

namespace engine {

// A weak handle to a scene object or component (or an interface of one). It reads as none the
// moment its object is destroyed, long before the memory is freed at the end of the frame.
// Copyable and cheap; compare with nullptr or test in a boolean context before use.
//
// A Ref held by a component is remapped by Instantiate without being listed anywhere: one that
// pointed into the copied tree points at the twin in the copy (see RefRecorder).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = LifeOf(target);
        Track();
    }
    Ref(const Ref& other) : ptr_(other.ptr_), life_(other.life_) { Track(); }
    Ref(Ref&& other) noexcept : ptr_(other.ptr_), life_(std::move(other.life_)) {
        other.ptr_ = nullptr;
        Track();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {
        Track();
    }
    Ref& operator=(const Ref& other) {
        ptr_ = other.ptr_;
        life_ = other.life_;
        Track();
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        ptr_ = other.ptr_;
        life_ = std::move(other.life_);
        other.ptr_ = nullptr;
        Track();
        return *this;
    }
    ~Ref() {
        if (detail::RefRecorder* recorder = detail::RefRecorder::Active()) recorder->Forget(this);
    }

    [[nodiscard]] T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    // The object the handle was made from, alive or not (for identity checks in OnDestroy).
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

    // Records this handle while a tree is being copied, so the copier can remap it.
    void Track() {
        if (!life_) return;
        if (detail::RefRecorder* recorder = detail::RefRecorder::Active()) recorder->Record(this, &Retarget);
    }
    // A copy has the original's most derived type, so the T inside it sits at the same offset
    // from its start (this also works while T is only declared).
    static const Object* Retarget(void* reference, const detail::CopyMap& copies) {
        Ref& self = *static_cast<Ref*>(reference);
        const Object* original = self.Origin();
        Object* copy = copies.CopyOf(original);
        if (!copy || !self.ptr_) return original;
        const auto* originalStart = static_cast<const char*>(dynamic_cast<const void*>(original));
        const auto* at = reinterpret_cast<const char*>(self.ptr_);
        auto* copyStart = static_cast<char*>(dynamic_cast<void*>(copy));
        self.ptr_ = reinterpret_cast<T*>(copyStart + (at - originalStart));
        self.life_ = copy->life_;
        return copy;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<detail::LifeBlock> life_;
};

}  // namespace engine
