/*
 * Builds the palette from JSON and answers lookups by cell code. Load fetches the resource text
 * and gives it to Parse, which reads the entries one by one through ReadItem. A failure below Load
 * is passed up as a `reason` text, and Load alone logs it. CheckCodes tests a level against the
 * finished palette through Entry, the same lookup that other callers use.
 */
#include "game/core/LevelPalette.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "foundation/json/NumberText.h"

namespace {

using foundation::json::JArrayPtr;
using foundation::json::JTokenPtr;
using foundation::json::number_text::IntegerText;

std::vector<std::string> Names(const JArrayPtr& list) {
    std::vector<std::string> names;
    for (const JTokenPtr& name : *list) names.push_back(name->OptString());
    return names;
}

std::optional<ItemKind> ReadItem(const JTokenPtr& entry, int index, std::string& reason) {
    ItemKind item;
    // Null is accepted at index 0 alone and gives a default entry; at a later index it fails the
    // object test below.
    if (entry->IsNull() && index == 0) return item;
    if (!entry->IsObject()) {
        reason = "palette entry " + IntegerText(index) + " is not an object";
        return std::nullopt;
    }
    const auto type = Game::ToCellType(entry->OptMemberInt("itemType", 0));
    if (!type) {
        reason = "palette entry " + IntegerText(index) + " has no valid itemType";
        return std::nullopt;
    }
    item.sprite = entry->OptMemberString("sprite", "");
    item.itemType = *type;
    item.templatePath = entry->OptMemberString("template", "");
    item.isCell = entry->OptMemberBool("isCell", false);
    item.onDestroyEffect = entry->OptMemberString("onDestroyEffect", "");
    item.score = entry->OptMemberInt("score", 10);
    return item;
}

}  // namespace

engine::SceneObject* ItemKind::Template() const {
    return templatePath.empty() ? nullptr : engine::Resources::LoadTemplate(templatePath);
}

std::optional<LevelPalette> LevelPalette::Parse(std::string_view json, std::string& reason) {
    foundation::json::JObjectPtr root;
    try {
        root = foundation::json::JObject::Parse(json);
    } catch (const std::exception& error) {
        reason = std::string("palette is not JSON: ") + error.what();
        return std::nullopt;
    }
    if (!root || !root->Get("items")->IsArray()) {
        reason = "palette has no \"items\" list";
        return std::nullopt;
    }
    LevelPalette palette;
    palette.sprites = Names(root->OptMemberArray("sprites"));
    palette.backgrounds = Names(root->OptMemberArray("backgrounds"));
    int index = 0;
    for (const JTokenPtr& entry : *root->OptMemberArray("items")) {
        // The index equals the cell code, so the null entry is stored as well. One bad entry
        // rejects the whole palette; skipping it would shift each later entry to a wrong code.
        auto item = ReadItem(entry, index++, reason);
        if (!item) return std::nullopt;
        palette.items.push_back(std::move(*item));
    }
    return palette;
}

std::optional<LevelPalette> LevelPalette::Load() {
    const auto asset = engine::Resources::LoadText("LevelEditorBase");
    if (!asset) return std::nullopt;  // the resource loader logged it
    std::string reason;
    auto palette = Parse(asset->text, reason);
    if (!palette) engine::Debug::LogError("LevelEditorBase: " + reason);
    return palette;
}

const ItemKind* LevelPalette::Entry(int code) const {
    // Code 0 has a slot in `items` but still yields none. With five items, codes 1 to 4 are found
    // and 5 is not. The pointer refers into `items` and is valid only while that list is
    // unchanged.
    if (code <= 0 || code >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<std::size_t>(code)];
}

std::string LevelPalette::CheckCodes(const LevelData& level) const {
    for (std::int32_t code : level.levelSquares) {
        if (code <= 0) continue;
        const ItemKind* entry = Entry(code);
        // An entry without a template counts as unknown, since no object could be made from it.
        // The first such code ends the check.
        if (!entry || entry->templatePath.empty())
            return "cell code " + IntegerText(code) + " is not in the palette";
    }
    return {};
}
