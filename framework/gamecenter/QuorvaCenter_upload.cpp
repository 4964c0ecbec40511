// The game-center client's timers: uploads of the event files, the heartbeat and the session file.
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "framework/gamecenter/GameCenterFiles.h"
#include "framework/gamecenter/QuorvaCenter.h"

namespace VyPlugin {
namespace {

using foundation::json::JArray;
using foundation::json::JArrayPtr;
using foundation::json::JObject;
using foundation::json::JObjectPtr;
using foundation::json::JTokenPtr;

bool HasOpenEntry(const JArray& batch) {
    for (const auto& entry : batch)
        if (entry->IsObject() && (*entry)["type"]->OptString("") == "open") return true;
    return false;
}

}  // namespace

void QuorvaCenter::Update() {
    PollRequests();
    const float frame = engine::Time::unscaledDeltaTime();
    // The interfaces are looked at once a second, not every frame.
    reachabilityAge += frame;
    if (reachabilityAge >= 1) {
        reachabilityAge = 0;
        reachable = !BASE_URL().empty() && engine::Reachability::IsReachable();
    }
    if (reachable && !BASE_URL().empty()) {
        checkSendLogTimer += frame;
        if (checkSendLogTimer >= 1) {
            checkSendLogTimer = 0;
            if (Now() - lastSendLog > LOG_SEND_INTERVAL && SendLogs()) lastSendLog = Now();
        }
        if (hbInterval > 0) {
            heartbeatTimer += frame;
            if (heartbeatTimer >= static_cast<float>(hbInterval)) {
                heartbeatTimer = 0;
                SendHeartbeat();
            }
        }
    }
    setAliveTimer += frame;
    if (setAliveTimer >= 5) {
        setAliveTimer = 0;
        WriteSession(Now());
    }
}

void QuorvaCenter::SendHeartbeat() {
    auto alive = JObject::Make();
    alive->Add("sessionId", sessionID);
    RequestAPI("Report.Alive", alive, [](const auto&, const auto&, const auto&) {});
}

bool QuorvaCenter::SendLogs() {
    if (isSendingLog) return false;
    const auto files = GameCenterFiles::EventFiles(PATH_QUORVA_EVENT);
    if (files.empty()) return false;
    isSendingLog = true;

    const std::filesystem::path file = files.front().path;
    const JArrayPtr entries = GameCenterFiles::ReadArray(file);
    JArrayPtr batch = entries;
    JArrayPtr rest;
    if (entries->Count() > LOG_BATCH_LIMIT) {
        batch = JArray::Make();
        rest = JArray::Make();
        for (int i = 0; i < entries->Count(); ++i) (i < LOG_BATCH_LIMIT ? batch : rest)->Add((*entries)[i]);
    }

    auto body = JObject::Make();
    body->Add("logs", batch);
    body->Add("time", Now());
    if (HasOpenEntry(*batch)) {
        const std::string appId = appConfig ? appConfig->AppID() : std::string();
        if (appId.empty()) {
            engine::Debug::LogError("[QuorvaCenter] Report failed: AppID is null");
            isSendingLog = false;
            return false;
        }
        body->Add("appId", appId);
        body->Add("pkgType", appConfig->PkgType());
        body->Add("pkgVersion", appConfig->PkgVersion());
        body->Add("udid", appConfig->UDID());
        body->Add("info", appConfig->DeviceInfo());
    }
    RequestAPI("Report.Upload", body,
               [file, rest](const std::optional<std::string>& netErr, const std::optional<std::string>& err,
                            const JTokenPtr& ret) { OnUploadReply(file, rest, netErr, err, ret); });
    return true;
}

void QuorvaCenter::OnUploadReply(const std::filesystem::path& file, const JArrayPtr& rest,
                                 const std::optional<std::string>& netErr, const std::optional<std::string>& err,
                                 const JTokenPtr& ret) {
    if (netErr) {
        engine::Debug::LogError("[QuorvaCenter] Report failed: " + *netErr);
    } else if (err && *err != REPORT_REJECTED) {
        // The service could not take the batch now: it stays for a later upload.
        engine::Debug::LogError("[QuorvaCenter] Report error: " + *err);
    } else {
        if (err) {
            const int dropped = GameCenterFiles::ReadArray(file)->Count() - (rest ? rest->Count() : 0);
            engine::Debug::LogError("[QuorvaCenter] Report error: " + *err + "; " + std::to_string(dropped) +
                                    " entries dropped");
        }
        DropOrKeepUploaded(file, rest);
    }
    MergePendingLog();
    isSendingLog = false;
    if (!netErr && !err && ret && ret->IsObject()) ApplyServerReply(ret->AsObject());
}

void QuorvaCenter::DropOrKeepUploaded(const std::filesystem::path& file, const JArrayPtr& rest) {
    const bool isCurrent = file == curLogFile;
    if (!rest) {
        GameCenterFiles::Delete(file);
        if (isCurrent) {
            logList = JArray::Make();
            curLogFile = GameCenterFiles::NextFreeEventFile(PATH_QUORVA_EVENT, Now());
        }
        return;
    }
    GameCenterFiles::Write(file, *rest);
    if (isCurrent) logList = rest;
}

void QuorvaCenter::ApplyServerReply(const JObjectPtr& result) {
    const int interval = (*result)["hbTime"]->OptInt(0);
    if (interval != hbInterval) {
        hbInterval = interval;
        const auto param = JObject::Make();
        param->Add("hbInterval", interval);
        GameCenterFiles::Write(GameCenterFiles::Path(PATH_PARAM), *param);
    }
    if (const JTokenPtr received = (*result)["config"]; received->IsObject()) {
        config = received->AsObject();
        GameCenterFiles::Write(GameCenterFiles::Path(PATH_CONFIG), *config);
    }
    OnConfigInited.Invoke(config);
}

}  // namespace VyPlugin
