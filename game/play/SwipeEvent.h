#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Game {

// A multicast callback whose listeners are keyed by their owner: adding again for the same owner
// replaces the earlier listener, so every raise reaches each owner exactly once.
template <class Arg>
class SwipeEvent {
public:
    using Listener = std::function<void(Arg)>;

    void Add(const void* owner, Listener listener) {
        Remove(owner);
        listeners_.emplace_back(owner, std::move(listener));
    }
    void Remove(const void* owner) {
        std::erase_if(listeners_, [owner](const auto& entry) { return entry.first == owner; });
    }
    void Clear() { listeners_.clear(); }
    [[nodiscard]] bool Has(const void* owner) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [owner](const auto& entry) { return entry.first == owner; });
    }
    [[nodiscard]] size_t listenerCount() const { return listeners_.size(); }

    // Calls the listeners present at the start; a listener may add or remove listeners.
    void Raise(const Arg& arg) const {
        const auto snapshot = listeners_;
        for (const auto& [owner, listener] : snapshot)
            if (Has(owner)) listener(arg);
    }

private:
    std::vector<std::pair<const void*, Listener>> listeners_;
};

}  // namespace Game
