#pragma once

#include <functional>
#include <map>
#include <utility>

namespace framework::rpc {

// Listeners added and removed by id, raised in the order they were added.
template <class... Args>
class RPCEvent {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        listeners_.emplace(nextId_, std::move(listener));
        return nextId_++;
    }
    void Remove(int id) { listeners_.erase(id); }

    // Listeners added or removed by a listener take effect from the next raise.
    void Raise(const Args&... args) const {
        const auto snapshot = listeners_;
        for (const auto& [id, listener] : snapshot) listener(args...);
    }

private:
    std::map<int, Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace framework::rpc
