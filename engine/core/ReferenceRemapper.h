#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// Original → copy pairs of one Instantiate. A component's RemapReferences passes each of its
// reference fields here; a field that points into the copied tree is turned to the copy, any
// other is left as it is.
class ReferenceRemapper {
public:
    void Add(const Object* original, Object* copy) { copies_[original] = copy; }
    [[nodiscard]] Object* CopyOf(const Object* original) const {
        auto found = copies_.find(original);
        return found == copies_.end() ? nullptr : found->second;
    }

    template <class T>
    void Remap(Ref<T>& reference) const {
        if (Object* copy = CopyOf(reference.Origin())) reference = Ref<T>(dynamic_cast<T*>(copy));
    }
    template <class T>
    void Remap(T*& pointer) const {
        if (!pointer) return;
        if (Object* copy = CopyOf(dynamic_cast<const Object*>(pointer))) pointer = dynamic_cast<T*>(copy);
    }
    template <class T>
    void Remap(std::vector<T>& references) const {
        for (T& reference : references) Remap(reference);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
