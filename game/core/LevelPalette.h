#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ItemKind.h"
#include "game/core/LevelData.h"

// The level palette as stored in the resource "LevelEditorBase" (JSON):
//   {"sprites": [...], "backgrounds": [...],
//    "items": [null, {"sprite": "Square", "itemType": 1, "template": "Prefabs/Square", "isCell": true}, ...]}
// Entry k is what cell code k stands for; entry 0 (code 0, an empty slot) is null.
struct LevelPalette {
    // The palette of a JSON text; none with `reason` set when it is malformed.
    [[nodiscard]] static std::optional<LevelPalette> Parse(std::string_view json, std::string& reason);
    // The palette resource "LevelEditorBase"; none (logged) when it is missing or malformed.
    [[nodiscard]] static std::optional<LevelPalette> Load();

    // Empty when every non-empty cell code of the level names an entry with a template, else why not.
    [[nodiscard]] std::string CheckCodes(const LevelData& level) const;
    // The entry of a code of the level, none for 0, negative or unknown codes.
    [[nodiscard]] const ItemKind* Entry(int code) const;

    std::vector<std::string> sprites;
    std::vector<std::string> backgrounds;
    std::vector<ItemKind> items;
};
