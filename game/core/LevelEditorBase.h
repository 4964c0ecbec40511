#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/ItemKind.h"

struct LevelPalette;

// The level palette as a scene component, for tools that place it in a scene: the instance last
// created is kept across scene loads and reachable as THIS. The play scene does not create it; it
// reads the palette resource through LevelPalette::Load.
class LevelEditorBase final : public engine::Behaviour {
public:
    [[nodiscard]] static LevelEditorBase* THIS() { return this_.Get(); }

    void Awake() override;
    // Takes the palette's entries and pictures.
    void Fill(const LevelPalette& palette);
    // For each entry the name of its sprite, none where the entry has no sprite.
    [[nodiscard]] std::vector<std::optional<std::string>> GetItemsName() const;

    std::vector<std::string> sprites;
    std::vector<std::string> backgrounds;
    std::vector<ItemKind> items;

private:
    static inline engine::Ref<LevelEditorBase> this_;
};
