/*
 * Keeps the component that woke last alive across scene loads and copies a palette's three lists
 * into it.
 */
#include "game/core/LevelEditorBase.h"

#include "engine/core/Objects.h"
#include "game/core/LevelPalette.h"

void LevelEditorBase::Awake() {
    engine::DontDestroyOnLoad(sceneObject());
    this_ = this;
}

void LevelEditorBase::Fill(const LevelPalette& palette) {
    sprites = palette.sprites;
    backgrounds = palette.backgrounds;
    items = palette.items;
}

std::vector<std::optional<std::string>> LevelEditorBase::GetItemsName() const {
    std::vector<std::optional<std::string>> names;
    for (const ItemKind& item : items) {
        // A spriteless entry still takes a slot, so a name's position equals its entry's index.
        if (item.sprite.empty())
            names.emplace_back(std::nullopt);
        else
            names.emplace_back(item.sprite);
    }
    return names;
}
