#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers, drawn in list order (a later layer over an earlier one). "Default"
// (id 0) is always there; others are added at start-up by the game. Each engine has its own list.
class SortingLayer {
public:
    // Appends a layer and returns its id; an existing name returns its id unchanged.
    static int Add(std::string_view name);
    // The id of a layer by name; 0 (Default) when there is none.
    [[nodiscard]] static int NameToID(std::string_view name);
    [[nodiscard]] static std::string IDToName(int id);
    // Position of the layer in drawing order; unknown ids draw with Default.
    [[nodiscard]] static int GetLayerValueFromID(int id);
    [[nodiscard]] static std::vector<std::string> Names();
};

}  // namespace engine
