/*
 * Keeps the layer names in one vector whose index is both a layer's id and its place in drawing
 * order. Names are only appended, so an id once handed out keeps its meaning, and lookups by name
 * scan from the front.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// The running engine's sorting layers, by ID.
struct SortingLayers {
    std::vector<std::string> names{"Default"};
};
std::vector<std::string>& Layers() { return Engine::Current().Local<SortingLayers>().names; }

}  // namespace

int SortingLayer::Add(std::string_view name) {
    auto& layers = Layers();
    const auto found = std::find(layers.begin(), layers.end(), name);
    if (found != layers.end()) return static_cast<int>(found - layers.begin());
    layers.emplace_back(name);
    return static_cast<int>(layers.size()) - 1;
}

int SortingLayer::NameToID(std::string_view name) {
    const auto& layers = Layers();
    const auto found = std::find(layers.begin(), layers.end(), name);
    return found == layers.end() ? 0 : static_cast<int>(found - layers.begin());
}

// An unknown id gives an empty string here, whereas GetLayerValueFromID turns it into 0: with two
// layers, id 5 yields no name but draws at position 0.
std::string SortingLayer::IDToName(int id) {
    const auto& layers = Layers();
    return id >= 0 && id < static_cast<int>(layers.size()) ? layers[static_cast<std::size_t>(id)] : std::string{};
}

int SortingLayer::GetLayerValueFromID(int id) {
    return id >= 0 && id < static_cast<int>(Layers().size()) ? id : 0;
}

std::vector<std::string> SortingLayer::Names() { return Layers(); }

}  // namespace engine
