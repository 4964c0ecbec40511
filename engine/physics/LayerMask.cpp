/*
 * Translates between layer names and bit numbers through a single table of 32 strings shared by
 * all the functions.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <charconv>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// Built on first use, so static initialisers elsewhere may call in at any time.
std::array<std::string, LayerMask::kLayerCount>& LayerNames() {
    static std::array<std::string, LayerMask::kLayerCount> names{"Default"};
    return names;
}

}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    for (std::string_view name : layerNames) {
        const int layer = NameToLayer(name);
        // An unknown name yields -1, which must not be used as a shift count. Layers 0 and 8
        // together give 1 | 256 = 257.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers hold empty strings, so an empty query would otherwise match the first of
    // them.
    if (layerName.empty()) return -1;
    const auto& names = LayerNames();
    // When two layers share a name, the lower number wins.
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (names[layer] == layerName) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return LayerNames()[layer];
}

void LayerMask::SetLayerName(int layer, std::string layerName) {
    if (layer < 0 || layer >= kLayerCount) {
        char digits[16];
        auto end = std::to_chars(digits, digits + sizeof digits, layer).ptr;
        Debug::LogError("SetLayerName: layer " + std::string(digits, end) + " is outside 0 to 31");
        return;
    }
    LayerNames()[layer] = std::move(layerName);
}

}  // namespace engine
