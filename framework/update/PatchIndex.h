#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/json/JObject.h"
#include "framework/update/Patch.h"

namespace framework {

// The files of one patch level of a build: the service's answer, or the local index of what is
// in the download folder (the enciphered file ".patchIndex" there).
class PatchIndex {
public:
    std::int32_t Version = -1;  // the application version code the index belongs to
    std::int32_t PatchVersion = 0;
    std::string PatchBaseURL;  // download address: {0} the file name, {1} the file's version
    std::string PatchInfo = "默认补丁包更新公告";
    PatchDict Patches;
    float TotalPatchSize = 0;  // over the patches that are not deletions

    PatchIndex() = default;
    // From the service's reply or the local file; Version defaults to versionCode.
    PatchIndex(const foundation::json::JObject& json, std::int32_t versionCode);

    // The repair list: local patches whose file in `folder` is missing or has another MD5, and
    // deletions whose file is still there.
    [[nodiscard]] PatchDict VerifyPatches(const std::filesystem::path& folder) const;
    // What must be done to go from local to server: names local lacks, every deletion, and
    // higher versions.
    [[nodiscard]] static PatchDict FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server);
    void UpdatePatch(const std::string& name, const Patch& patch);
    void SetNewPatches(PatchDict patches);
    void CalcTotalSize();

    // {"Version", "PatchVersion", "PatchBaseURL", "Patches"}.
    [[nodiscard]] foundation::json::JObjectPtr ToJObject() const;
    // Enciphers the index into `path` through a temporary file and a rename; false (logged) when
    // it cannot be written, the old file then stays.
    bool WriteToFile(const std::filesystem::path& path) const;
    // The index of the file, or none when it is missing or cannot be deciphered or parsed.
    [[nodiscard]] static std::optional<PatchIndex> ReadFromFile(const std::filesystem::path& path,
                                                                std::int32_t versionCode);
};

// A new full package: its version, download page and notice.
struct MainPakIndex {
    std::int32_t Version = 10000;
    std::string URL;
    std::string Info = "默认整包更新公告";

    MainPakIndex() = default;
    MainPakIndex(const foundation::json::JObject& json, std::int32_t versionCode);
};

}  // namespace framework
