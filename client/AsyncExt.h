#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Sequencing of steps that finish later.
class AsyncExt {
public:
    template <class T>
    using Block = std::function<void(const T& item, std::function<void()> next)>;

    // Runs block(item, next) for each element in order; the following element is taken only when
    // `next` is called, and after the last one `cb` runs. A block that calls `next` inside itself
    // nests the rest of the walk in its own call; one that never calls it stops the walk for good.
    // The list is copied, so changing the original during the walk does not affect it.
    template <class T>
    static void ForEachAsync(std::vector<T> list, Block<T> block, std::function<void()> cb) {
        auto walk = std::make_shared<Walk<T>>(Walk<T>{std::move(list), 0, std::move(block), std::move(cb)});
        Advance(walk);
    }

private:
    template <class T>
    struct Walk {
        std::vector<T> list;
        std::size_t next;
        Block<T> block;
        std::function<void()> cb;
    };

    template <class T>
    static void Advance(const std::shared_ptr<Walk<T>>& walk) {
        if (walk->next >= walk->list.size()) {
            if (walk->cb) walk->cb();
            return;
        }
        const T& item = walk->list[walk->next++];
        walk->block(item, [walk] { Advance(walk); });
    }
};
