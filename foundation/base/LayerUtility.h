#pragma once

#include <cstdint>

namespace engine {
class SceneObject;
}

namespace foundation {

// Layers (0-31) and layer masks (bit n set: layer n).
struct LayerUtility {
    // The highest set bit of the mask; -1 with a logged error for 0 or a mask with bit 31 set.
    [[nodiscard]] static int GetLayerIndex(std::int32_t mask);
    // 1 shifted left by index modulo 32.
    [[nodiscard]] static std::int32_t GetLayerMaskFromIndex(int index);
    // The object's layer becomes GetLayerIndex(mask) (the engine refuses -1 with its own error).
    static void SetLayer(engine::SceneObject& object, std::int32_t mask);
    // The same on the object and every descendant.
    static void SetLayerRecursion(engine::SceneObject& object, std::int32_t mask);
    // Sets the layer on the object and every descendant, depth first.
    static void SetLayerRecursionByIndex(engine::SceneObject& object, int layer);

    LayerUtility() = delete;
};

}  // namespace foundation
