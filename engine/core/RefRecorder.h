#pragma once

#include <unordered_map>
#include <vector>

namespace engine {

class Object;

namespace detail {

class CopyMap;

// While a tree is copied, every Ref that is given a target (copied, moved, assigned or made from
// a pointer) records itself here and forgets itself when it is destroyed, so at the end of the
// copy the recorder holds exactly the references the copy's components kept. The copier then
// turns each one that points into the original tree to its twin in the copy: no component lists
// its reference fields by hand, and a new field cannot be forgotten.
//
// One recorder is active per thread at a time (the copy runs on the main thread); a nested one
// hides the outer until it ends.
class RefRecorder {
public:
    // Turns one recorded reference to the copy of its target, if any; returns what it names then.
    using Retarget = const Object* (*)(void* reference, const CopyMap& copies);

    RefRecorder() : outer_(active_) { active_ = this; }
    ~RefRecorder() { Stop(); }
    RefRecorder(const RefRecorder&) = delete;
    RefRecorder& operator=(const RefRecorder&) = delete;

    [[nodiscard]] static RefRecorder* Active() { return active_; }

    void Record(void* reference, Retarget retarget) { references_[reference] = retarget; }
    void Forget(void* reference) { references_.erase(reference); }

    // Stops recording and points every recorded reference whose target lies in the copied tree
    // at that target's copy. Returns what each recorded reference names afterwards.
    std::vector<const Object*> RetargetAll(const CopyMap& copies);

private:
    void Stop() {
        if (active_ == this) active_ = outer_;
    }

    static inline thread_local constinit RefRecorder* active_ = nullptr;
    RefRecorder* outer_;
    std::unordered_map<void*, Retarget> references_;
};

}  // namespace detail
}  // namespace engine
