#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/json/JObject.h"

namespace framework {

struct Patch;
// File name to patch, in the order the service listed them (downloads follow it).
using PatchDict = std::vector<std::pair<std::string, Patch>>;

// One file of a patch index.
struct Patch {
    std::int32_t Version = 0;
    float Size = 0;   // in the service's unit, reported as it is
    std::string MD5;  // hex digest of the file; empty: the file is to be deleted

    [[nodiscard]] bool NeedDelete() const { return MD5.empty(); }
    // {"Version", "Size", "MD5"}.
    [[nodiscard]] foundation::json::JObjectPtr ToJObject() const;
    [[nodiscard]] static Patch FromJObject(const foundation::json::JToken& json);

    [[nodiscard]] static foundation::json::JObjectPtr DicToJObj(const PatchDict& patches);
    // One patch per member; a missing or non-object value gives none.
    [[nodiscard]] static PatchDict CreateDicFromJObj(const foundation::json::JObjectPtr& json);
};

// The patch of that name, or null.
[[nodiscard]] const Patch* FindPatch(const PatchDict& patches, std::string_view name);
// Sets the patch of that name, or appends it.
void SetPatch(PatchDict& patches, const std::string& name, const Patch& patch);

// True for a name the update manager may write or delete in the download folder: one plain file
// name, without a path separator or "..", and not beginning with "." (the manager's own files,
// the index and the downloads under way, begin with it).
[[nodiscard]] bool IsPlainPatchName(std::string_view name);

}  // namespace framework
