#include "framework/update/PatchIndex.h"

#include <exception>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/prefs/AtomicFile.h"
#include "foundation/security/DESFileUtil.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/MD5Util.h"

namespace framework {

using foundation::json::JObject;
using foundation::json::JObjectPtr;

PatchIndex::PatchIndex(const JObject& json, std::int32_t versionCode)
    : Version(json.OptMemberInt("Version", versionCode)),
      PatchVersion(json.OptMemberInt("PatchVersion", 0)),
      PatchBaseURL(json.OptMemberString("URL", "")),
      PatchInfo(json.OptMemberString("Info", "")),
      Patches(Patch::CreateDicFromJObj(json.OptMemberObject("Patches"))) {
    CalcTotalSize();
}

PatchDict PatchIndex::VerifyPatches(const std::filesystem::path& folder) const {
    PatchDict repair;
    for (const auto& [name, patch] : Patches) {
        if (!IsPlainPatchName(name)) continue;  // never written, so nothing to repair
        const std::filesystem::path file = folder / name;
        std::error_code error;
        const bool exists = std::filesystem::exists(file, error);
        bool damaged = false;
        if (patch.NeedDelete()) {
            damaged = exists;
        } else if (!exists) {
            damaged = true;
        } else {
            try {
                damaged = !foundation::MD5Util::EqualIgnoreCase(foundation::MD5Util::GetMD5ForFile(file.string()),
                                                                patch.MD5);
            } catch (const std::exception&) {
                damaged = true;
            }
        }
        if (damaged) repair.emplace_back(name, patch);
    }
    return repair;
}

PatchDict PatchIndex::FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server) {
    PatchDict work;
    for (const auto& [name, patch] : server.Patches) {
        const Patch* known = FindPatch(local.Patches, name);
        if (!known || patch.NeedDelete() || patch.Version > known->Version) work.emplace_back(name, patch);
    }
    return work;
}

void PatchIndex::UpdatePatch(const std::string& name, const Patch& patch) { SetPatch(Patches, name, patch); }

void PatchIndex::SetNewPatches(PatchDict patches) {
    Patches = std::move(patches);
    CalcTotalSize();
}

void PatchIndex::CalcTotalSize() {
    TotalPatchSize = 0;
    for (const auto& [name, patch] : Patches)
        if (!patch.NeedDelete()) TotalPatchSize += patch.Size;
}

JObjectPtr PatchIndex::ToJObject() const {
    auto json = JObject::Make();
    json->Add("Version", Version);
    json->Add("PatchVersion", PatchVersion);
    json->Add("PatchBaseURL", PatchBaseURL);
    json->Set("Patches", Patch::DicToJObj(Patches));
    return json;
}

bool PatchIndex::WriteToFile(const std::filesystem::path& path) const {
    std::string error;
    try {
        if (engine::WriteFileAtomically(path, foundation::DESUtil::DefaultEncrypt(ToJObject()->ToString()), error))
            return true;
    } catch (const std::exception& cipherError) {
        error = cipherError.what();
    }
    engine::Debug::LogError("PatchIndex: cannot write " + path.string() + ": " + error);
    return false;
}

std::optional<PatchIndex> PatchIndex::ReadFromFile(const std::filesystem::path& path, std::int32_t versionCode) {
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) return std::nullopt;
    try {
        const JObjectPtr json = JObject::Parse(foundation::DESFileUtil::DefaultRead(path.string()));
        if (json) return PatchIndex(*json, versionCode);
    } catch (const std::exception& error) {
        engine::Debug::LogWarning("PatchIndex: " + path.string() + " cannot be read: " + error.what());
        return std::nullopt;
    }
    engine::Debug::LogWarning("PatchIndex: " + path.string() + " holds no object");
    return std::nullopt;
}

MainPakIndex::MainPakIndex(const JObject& json, std::int32_t versionCode)
    : Version(json.OptMemberInt("Version", versionCode)), URL(json.OptMemberString("URL", "")), Info(json.OptMemberString("Info", "")) {}

}  // namespace framework
