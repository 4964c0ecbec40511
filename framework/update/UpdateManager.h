#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/json/JObject.h"
#include "framework/update/IUpdateListener.h"
#include "framework/update/PatchIndex.h"
#include "framework/update/UpdateType.h"

namespace framework {

// Keeps the download folder in step with what the update service offers for the installed
// build: a version check answers "current" (the downloaded files are then verified against the
// local index), a patch (files to download or delete, one after another, the local index
// rewritten after each) or a new full package (a page to open). The listener hears every step.
//
// Created on first use as "UpdateManager(AUTO)", kept across scene loads; main thread only.
// Switched off (Init with enable false) it reads nothing and every call returns at once.
//
//   UpdateManager::Ins()->Init(versionCode, true);
//   UpdateManager::Ins()->CheckUpdate(url, data, listener);  // a patch: listener calls GotoPatchUpdate
class UpdateManager final : public engine::Behaviour {
public:
    static constexpr std::string_view INDEX_FILE_NAME = ".patchIndex";
    // Repairs of downloaded files that keep failing verification, per manager.
    static constexpr int kMaxRepairTries = 3;

    UpdateManager() = default;
    UpdateManager(const UpdateManager&) = delete;  // holds requests under way; never copied

    [[nodiscard]] static UpdateManager* Ins();
    // The download folder followed by ".patchIndex".
    [[nodiscard]] static std::string Full_Index_File_Path();

    // Switches updating on or off for this manager. On, it reads the local index; an index of
    // another build (or none) empties the download folder.
    void Init(std::int32_t versionCode, bool enable);
    // Sends the version check (switched off: nothing). The listener, when it is a scene
    // component, is told nothing once it is destroyed.
    void CheckUpdate(const std::string& url, const foundation::json::JObjectPtr& customData,
                     IUpdateListener* listener);
    // Downloads the files of the last patch answer, or the repair list of the last verification.
    void GotoPatchUpdate();
    // Opens the last full-package page in the browser, only when it is an https address.
    void GoToMainUpdate();
    // True when every downloaded file matches the local index; otherwise the repair list becomes
    // the pending patch and the listener hears OnFindPatchUpdate (not after kMaxRepairTries).
    bool VerifyPatches();

    // The local index's patch level; -1 without one (switched off).
    [[nodiscard]] std::int32_t PatchVersionCode() const { return _patchIndexLocal ? _patchIndexLocal->PatchVersion : -1; }
    [[nodiscard]] bool isEnable() const { return isEnable_; }
    [[nodiscard]] UpdateType updateType() const { return _updateType; }
    [[nodiscard]] const std::optional<PatchIndex>& localIndex() const { return _patchIndexLocal; }

    // How a full-package page is opened (the system browser); a test may replace it.
    std::function<bool(std::string_view url)> OpenUrl;

    void Awake() override;
    void OnDestroy() override;

private:
    void SendCheck();
    void OnCheckReply(const std::string& text);
    // False (after OnError) when a name of the answer is refused.
    bool AcceptNames(const PatchIndex& index);
    void DownloadFrom(std::size_t number);
    void OnFileDownloaded(std::size_t number, const std::optional<std::string>& error);
    void FinishDownload();
    void WriteLocalIndex();
    [[nodiscard]] std::filesystem::path DownloadFolder() const;
    // The listener while it lives.
    [[nodiscard]] IUpdateListener* Listener() const;

    bool isEnable_ = false;
    std::int32_t VersionCode = 0;
    std::string CheckUpdateUrl;
    foundation::json::JObjectPtr CustomData;
    IUpdateListener* listener_ = nullptr;
    engine::Ref<engine::Object> listenerObject_;  // set when the listener is a scene object's part
    std::optional<MainPakIndex> _mainPakIndexFromServer;
    std::optional<PatchIndex> _patchIndexNew;
    std::optional<PatchIndex> _patchIndexLocal;
    UpdateType _updateType = UpdateType::NoUpdate;
    PatchDict work_;             // the files being downloaded
    std::size_t downloading_ = 0;  // the number of the file under way, 0 for none
    int repairTries_ = 0;  // repair downloads started
};

}  // namespace framework
