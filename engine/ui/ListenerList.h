#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The callbacks of one widget event, each under the id Add returned. Invoke calls a copy of the
// list, so a callback may add or remove callbacks: one removed during the call is still called,
// one added waits for the next call. Copying the list copies the callbacks and the next id.
template <class... Args>
class ListenerList {
public:
    int Add(std::function<void(Args...)> action) {
        listeners_.push_back({nextId_, std::move(action)});
        return nextId_++;
    }
    void Remove(int id) {
        std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
    }
    void Clear() { listeners_.clear(); }

    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& listener : listeners) listener.action(args...);
    }

private:
    struct Listener {
        int id;
        std::function<void(Args...)> action;
    };

    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
