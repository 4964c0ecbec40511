#include "framework/update/UpdateManager.h"

#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/device/SystemBrowser.h"
#include "foundation/json/JsonException.h"
#include "foundation/security/MD5Util.h"
#include "framework/http/HttpManager.h"
#include "framework/resources/ResManager.h"

namespace framework {
namespace {

using foundation::json::JObject;
using foundation::json::JObjectPtr;
using foundation::json::JType;

engine::Ref<UpdateManager>& Instance() {
    static engine::Ref<UpdateManager> instance;
    return instance;
}

// Case-insensitive "https://" at the start.
bool IsHttps(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (static_cast<char>(url[i] | 0x20) != scheme[i]) return false;  // the scheme's letters in any case
    return true;
}

// The template with {0} and {1} replaced.
std::string DownloadUrl(std::string pattern, const std::string& name, std::int32_t version) {
    const std::pair<std::string_view, std::string> fields[] = {{"{0}", name}, {"{1}", std::to_string(version)}};
    for (const auto& [field, value] : fields)
        for (std::size_t at = pattern.find(field); at != std::string::npos; at = pattern.find(field, at + value.size()))
            pattern.replace(at, field.size(), value);
    return pattern;
}

void RemoveEveryFile(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    for (const auto& file : files) std::filesystem::remove(file, error);
}

}  // namespace

UpdateManager* UpdateManager::Ins() {
    if (UpdateManager* manager = Instance().Get()) return manager;
    engine::SceneObject* object = engine::SceneObject::Create("UpdateManager(AUTO)");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<UpdateManager>();
}

std::string UpdateManager::Full_Index_File_Path() { return ResManager::FullDownloadDir() + std::string(INDEX_FILE_NAME); }

void UpdateManager::Awake() {
    Instance() = this;
    OpenUrl = [](std::string_view url) { return engine::SystemBrowser::OpenUrl(url); };
}

void UpdateManager::OnDestroy() {
    if (Instance().Origin() == static_cast<const engine::Object*>(this)) Instance() = nullptr;
}

std::filesystem::path UpdateManager::DownloadFolder() const { return ResManager::FullDownloadDir(); }

IUpdateListener* UpdateManager::Listener() const {
    if (listenerObject_.Origin() && !listenerObject_) return nullptr;
    return listener_;
}

void UpdateManager::Init(std::int32_t versionCode, bool enable) {
    isEnable_ = enable;
    if (!enable) return;
    VersionCode = versionCode;
    std::optional<PatchIndex> index = PatchIndex::ReadFromFile(Full_Index_File_Path(), versionCode);
    if (index && index->Version == versionCode) {
        _patchIndexLocal = std::move(index);
        return;
    }
    // The downloaded files belong to another build, or nothing says which they are.
    RemoveEveryFile(DownloadFolder());
    ResManager::Ins().ReadDownloadDir();
    _patchIndexLocal = PatchIndex();
}

void UpdateManager::CheckUpdate(const std::string& url, const JObjectPtr& customData, IUpdateListener* listener) {
    if (!isEnable_) return;
    CheckUpdateUrl = url;
    CustomData = customData;
    listener_ = listener;
    listenerObject_ = dynamic_cast<engine::Object*>(listener);
    SendCheck();
}

void UpdateManager::SendCheck() {
    if (CheckUpdateUrl.empty()) {
        if (IUpdateListener* listener = Listener()) listener->OnError("no update address is configured");
        return;
    }
    const JObjectPtr payload = JObject::Make();
    payload->Add("version", VersionCode);
    payload->Add("patchVersion", PatchVersionCode());
    if (CustomData)
        for (const JObject::Member& member : *CustomData) payload->Set(member.key, member.value->Copy());
    const engine::Ref<UpdateManager> self(this);
    HttpManager::Post(
        CheckUpdateUrl, {{"P", payload->ToString()}},
        [self](const std::optional<std::string>& error, const engine::HttpRequest& www) {
            if (!self) return;
            if (error) {
                if (IUpdateListener* listener = self->Listener()) listener->OnError(*error);
                return;
            }
            self->OnCheckReply(www.text());
        },
        nullptr, 0);
}

void UpdateManager::OnCheckReply(const std::string& text) {
    IUpdateListener* listener = Listener();
    JObjectPtr reply;
    try {
        reply = JObject::Parse(text);
    } catch (const foundation::json::JsonException& error) {
        if (listener) listener->OnError(std::string("the update reply is not JSON: ") + error.what());
        return;
    }
    if (!reply) {
        if (listener) listener->OnError("the update reply is not a JSON object");
        return;
    }
    if (const auto serviceError = (*reply)["E"]; serviceError->Type() == JType::String) {
        if (listener) listener->OnError(serviceError->OptString());
        return;
    }
    JObjectPtr answer = reply->OptMemberObject("P");
    if (!answer) answer = JObject::Make();
    const JObject& body = *answer;
    const auto type = static_cast<UpdateType>(body.OptMemberInt("Type", 0));
    switch (type) {
        case UpdateType::Patch: {
            PatchIndex index(body, VersionCode);
            if (!AcceptNames(index)) return;
            _updateType = type;
            _patchIndexNew = std::move(index);
            if (listener) listener->OnFindPatchUpdate(_patchIndexNew->PatchInfo, _patchIndexNew->TotalPatchSize);
            return;
        }
        case UpdateType::MainPak:
            _updateType = type;
            _mainPakIndexFromServer = MainPakIndex(body, VersionCode);
            if (listener) listener->OnFindMainUpdate(_mainPakIndexFromServer->Info);
            return;
        case UpdateType::NoUpdate: {
            PatchIndex index(body, VersionCode);
            if (!AcceptNames(index)) return;
            _updateType = type;
            _patchIndexNew = std::move(index);
            if (listener) listener->OnVerifyStart();
            const bool gaveUp = repairTries_ >= kMaxRepairTries;
            if (VerifyPatches()) {
                if (IUpdateListener* current = Listener()) current->OnVerifySuccess();
                if (IUpdateListener* current = Listener()) current->OnPassUpdate();
                return;
            }
            if (IUpdateListener* current = Listener()) current->OnVerifyFail();
            if (gaveUp)
                if (IUpdateListener* current = Listener())
                    current->OnError("the downloaded files still fail their check after " +
                                     std::to_string(kMaxRepairTries) + " repairs");
            return;
        }
    }
    // Another type: nothing to do.
}

bool UpdateManager::AcceptNames(const PatchIndex& index) {
    for (const auto& [name, patch] : index.Patches) {
        if (IsPlainPatchName(name)) continue;
        engine::Debug::LogError("UpdateManager: refused the patch name \"" + name + "\"");
        if (IUpdateListener* listener = Listener()) listener->OnError("refused patch name: " + name);
        return false;
    }
    return true;
}

bool UpdateManager::VerifyPatches() {
    if (!_patchIndexLocal) return true;
    PatchDict repair = _patchIndexLocal->VerifyPatches(DownloadFolder());
    if (repair.empty()) return true;
    if (!_patchIndexNew) _patchIndexNew = PatchIndex();
    _patchIndexNew->SetNewPatches(std::move(repair));
    if (repairTries_ >= kMaxRepairTries) return false;  // the caller reports the failure
    if (IUpdateListener* listener = Listener())
        listener->OnFindPatchUpdate(_patchIndexNew->PatchInfo, _patchIndexNew->TotalPatchSize);
    return false;
}

void UpdateManager::GotoPatchUpdate() {
    if (!isEnable_ || !_patchIndexLocal || !_patchIndexNew) return;
    if (_updateType == UpdateType::NoUpdate) {
        work_ = _patchIndexNew->Patches;  // the repair list
        ++repairTries_;
    } else {
        work_ = PatchIndex::FilterUpdatePatch(*_patchIndexLocal, *_patchIndexNew);
    }
    std::error_code error;
    std::filesystem::create_directories(DownloadFolder(), error);
    DownloadFrom(1);
}

void UpdateManager::DownloadFrom(std::size_t number) {
    const int count = static_cast<int>(work_.size());
    // Deletions finish at once, so they run in this loop; a download continues from its reply.
    for (; number <= work_.size(); ++number) {
        const auto& [name, patch] = work_[number - 1];
        if (!patch.NeedDelete()) break;
        std::error_code error;
        std::filesystem::remove(DownloadFolder() / name, error);
        if (error) engine::Debug::LogWarning("UpdateManager: cannot delete " + name + ": " + error.message());
        if (IUpdateListener* listener = Listener())
            listener->OnPatchDownloadProgress(name, 1, static_cast<int>(number), count);
        _patchIndexLocal->UpdatePatch(name, patch);
        WriteLocalIndex();
    }
    if (number > work_.size()) {
        FinishDownload();
        return;
    }
    const auto& [name, patch] = work_[number - 1];
    const engine::Ref<UpdateManager> self(this);
    downloading_ = number;
    HttpManager::GetFile(
        DownloadUrl(_patchIndexNew->PatchBaseURL, name, patch.Version), DownloadFolder() / ("." + name + ".part"),
        [self, number](const std::optional<std::string>& error, const engine::HttpRequest&) {
            if (self) self->OnFileDownloaded(number, error);
        },
        [self, number, count, name](float progress) {
            if (!self || self->downloading_ != number) return;  // a finished file reports no more
            if (IUpdateListener* listener = self->Listener())
                listener->OnPatchDownloadProgress(name, progress, static_cast<int>(number), count);
        },
        0);
}

void UpdateManager::OnFileDownloaded(std::size_t number, const std::optional<std::string>& error) {
    downloading_ = 0;
    const auto [name, patch] = work_[number - 1];
    const std::filesystem::path part = DownloadFolder() / ("." + name + ".part");
    std::error_code ignored;
    std::string failure = error.value_or("");
    if (failure.empty()) {
        std::string digest;
        try {
            digest = foundation::MD5Util::GetMD5ForFile(part.string());
        } catch (const std::exception& readError) {
            failure = readError.what();
        }
        if (failure.empty() && !foundation::MD5Util::EqualIgnoreCase(digest, patch.MD5))
            failure = "the patch " + name + " failed its MD5 check";
    }
    if (failure.empty()) {
        std::error_code renameError;
        std::filesystem::rename(part, DownloadFolder() / name, renameError);
        if (renameError) failure = "cannot put the patch " + name + " in place: " + renameError.message();
    }
    if (!failure.empty()) {
        std::filesystem::remove(part, ignored);
        engine::Debug::LogWarning("UpdateManager: " + failure);
        if (IUpdateListener* listener = Listener()) listener->OnPatchDownloadFail(failure);
        return;
    }
    if (IUpdateListener* listener = Listener())
        listener->OnPatchDownloadProgress(name, 1, static_cast<int>(number), static_cast<int>(work_.size()));
    _patchIndexLocal->UpdatePatch(name, patch);
    WriteLocalIndex();
    DownloadFrom(number + 1);
}

void UpdateManager::FinishDownload() {
    _patchIndexLocal->Version = VersionCode;
    _patchIndexLocal->PatchVersion = _patchIndexNew->PatchVersion;
    WriteLocalIndex();
    ResManager::Ins().ReadDownloadDir();
    if (IUpdateListener* listener = Listener()) listener->OnPatchDownloadFinish();
    SendCheck();
}

void UpdateManager::WriteLocalIndex() { (void)_patchIndexLocal->WriteToFile(Full_Index_File_Path()); }

void UpdateManager::GoToMainUpdate() {
    if (!isEnable_ || !_mainPakIndexFromServer) return;
    const std::string& url = _mainPakIndexFromServer->URL;
    if (!IsHttps(url)) {
        engine::Debug::LogError("UpdateManager: the full-package address is not https, not opened: " + url);
        return;
    }
    if (OpenUrl) OpenUrl(url);
}

}  // namespace framework
