#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which layers collide with which: every pair does until ignored. Symmetric.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { masks_.fill(~0u); }

    // False for a layer outside 0–31 as well.
    [[nodiscard]] bool Collides(int a, int b) const {
        return InRange(a) && InRange(b) && (masks_[a] >> b & 1u) != 0;
    }
    void SetIgnored(int a, int b, bool ignore) {
        if (!InRange(a) || !InRange(b)) return;
        if (ignore) {
            masks_[a] &= ~(1u << b);
            masks_[b] &= ~(1u << a);
        } else {
            masks_[a] |= 1u << b;
            masks_[b] |= 1u << a;
        }
    }

private:
    static bool InRange(int layer) { return layer >= 0 && layer < 32; }
    std::array<uint32_t, 32> masks_;
};

}  // namespace engine
