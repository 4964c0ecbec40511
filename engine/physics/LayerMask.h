#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Layer names and masks. An object's layer (0–31) is one bit of a mask; the names come from the
// project's layer table, which the game fills at start-up (layer 0 is "Default").
//
//   engine::LayerMask::SetLayerName(8, "HitTarget");
//   int mask = engine::LayerMask::GetMask({"HitTarget", "Wall"});
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // The mask with the bits of the named layers; unknown names add nothing.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> layerNames);
    // The layer of that name, or -1 when no layer has it.
    [[nodiscard]] static int NameToLayer(std::string_view layerName);
    // The name of a layer, empty when the layer is unnamed or out of range.
    [[nodiscard]] static std::string LayerToName(int layer);
    // Names a layer (an empty name clears it); a layer outside 0–31 is refused with a logged error.
    static void SetLayerName(int layer, std::string layerName);
};

}  // namespace engine
