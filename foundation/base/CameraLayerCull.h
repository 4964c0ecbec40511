#pragma once

#include <array>
#include <vector>

#include "foundation/base/Singleton.h"

namespace foundation {

// One layer's culling distance of CameraLayerCull.
struct LayerCullData {
    int Layer = 0;     // 0-31
    int Distance = 0;  // world units
};

// Per-layer culling distances for the camera on the same object, built when it starts: every
// layer 0 (drawn up to the far plane) except those listed, which get Bias × Distance (a later
// entry for the same layer wins). The engine's camera has no per-layer distance yet, so the
// distances are kept here for it to read.
class CameraLayerCull : public Singleton<CameraLayerCull> {
public:
    static constexpr int kLayerCount = 32;

    void Start() override;
    [[nodiscard]] const std::array<float, kLayerCount>& layerCullDistances() const { return distances_; }

    std::vector<LayerCullData> LayerCull;
    static inline float Bias = 1;  // scales every distance

private:
    std::array<float, kLayerCount> distances_{};
};

}  // namespace foundation
