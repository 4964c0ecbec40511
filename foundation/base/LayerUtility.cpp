#include "foundation/base/LayerUtility.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"

namespace foundation {

int LayerUtility::GetLayerIndex(std::int32_t mask) {
    // 33 passes: the last one shifts by 32 % 32 = 0 again. The arithmetic shift of a mask with
    // bit 31 set never yields 1.
    for (int i = 0; i <= 32; ++i)
        if ((mask >> (i % 32)) == 1) return i;
    engine::Debug::LogError("获取layermask的序号时出错");
    return -1;
}

std::int32_t LayerUtility::GetLayerMaskFromIndex(int index) {
    return static_cast<std::int32_t>(std::uint32_t{1} << (static_cast<unsigned>(index) % 32));
}

void LayerUtility::SetLayer(engine::SceneObject& object, std::int32_t mask) {
    object.SetLayer(GetLayerIndex(mask));
}

void LayerUtility::SetLayerRecursion(engine::SceneObject& object, std::int32_t mask) {
    SetLayerRecursionByIndex(object, GetLayerIndex(mask));
}

void LayerUtility::SetLayerRecursionByIndex(engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform()->children())
        SetLayerRecursionByIndex(*child->sceneObject(), layer);
}

}  // namespace foundation
