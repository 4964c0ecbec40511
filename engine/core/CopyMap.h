#pragma once

#include <unordered_map>

namespace engine {

class Object;

namespace detail {

// Original → copy pairs of one tree copy (Instantiate): every object and component of the
// original tree against its twin in the copy.
class CopyMap {
public:
    void Add(const Object* original, Object* copy) { copies_[original] = copy; }
    [[nodiscard]] Object* CopyOf(const Object* original) const {
        auto found = copies_.find(original);
        return found == copies_.end() ? nullptr : found->second;
    }
    [[nodiscard]] bool Contains(const Object* original) const { return copies_.count(original) > 0; }
    [[nodiscard]] const std::unordered_map<const Object*, Object*>& pairs() const { return copies_; }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace detail
}  // namespace engine
