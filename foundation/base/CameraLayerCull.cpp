#include "foundation/base/CameraLayerCull.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "foundation/base/FastIntToString.h"

namespace foundation {

void CameraLayerCull::Start() {
    distances_.fill(0);
    for (const LayerCullData& entry : LayerCull) {
        if (entry.Layer < 0 || entry.Layer >= kLayerCount) {
            engine::Debug::LogError("CameraLayerCull: layer " + FastIntToString::ToStringFast(entry.Layer) +
                                    " of " + sceneObject()->ToString() + " is outside 0-31; entry skipped");
            continue;
        }
        distances_[entry.Layer] = Bias * static_cast<float>(entry.Distance);
    }
}

}  // namespace foundation
