#include "framework/update/Patch.h"

namespace framework {

using foundation::json::JObject;
using foundation::json::JObjectPtr;

JObjectPtr Patch::ToJObject() const {
    auto json = JObject::Make();
    json->Add("Version", Version);
    json->Add("Size", Size);
    json->Add("MD5", MD5);
    return json;
}

Patch Patch::FromJObject(const foundation::json::JToken& json) {
    return {.Version = json.OptMemberInt("Version", 0), .Size = json.OptMemberFloat("Size", 0), .MD5 = json.OptMemberString("MD5", "")};
}

JObjectPtr Patch::DicToJObj(const PatchDict& patches) {
    auto json = JObject::Make();
    for (const auto& [name, patch] : patches) json->Set(name, patch.ToJObject());
    return json;
}

PatchDict Patch::CreateDicFromJObj(const JObjectPtr& json) {
    PatchDict patches;
    if (!json) return patches;
    for (const JObject::Member& member : *json) patches.emplace_back(member.key, FromJObject(*member.value));
    return patches;
}

const Patch* FindPatch(const PatchDict& patches, std::string_view name) {
    for (const auto& [key, patch] : patches)
        if (key == name) return &patch;
    return nullptr;
}

void SetPatch(PatchDict& patches, const std::string& name, const Patch& patch) {
    for (auto& [key, existing] : patches) {
        if (key == name) {
            existing = patch;
            return;
        }
    }
    patches.emplace_back(name, patch);
}

bool IsPlainPatchName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    return name.find("..") == std::string_view::npos;
}

}  // namespace framework
