/*
 * Keeps the session and account in static state and mirrors the session and its log entries to
 * files. Init restores or renews the session and SetAccount records logins; both send entries
 * through AddLog, which chooses between the current event file and the pending list. A close entry
 * has to be made before NewSession, because entries take whatever session id is held at that
 * moment. Pausing, quitting and destruction store a time stamp, and resuming runs Init again.
 */
#include "framework/gamecenter/QuorvaCenter.h"

#include <cmath>
#include <random>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"
#include "framework/gamecenter/GameCenterFiles.h"

namespace VyPlugin {
namespace {

using foundation::json::JObject;
using foundation::json::JObjectPtr;

// A random GUID as 32 lowercase hex digits.
std::string NewSessionId() {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int half = 0; half < 2; ++half) {
        // Each 64-bit draw yields 16 digits, lowest four bits first, so two draws make 32.
        std::uint64_t bits = generator();
        for (int digit = 0; digit < 16; ++digit, bits >>= 4) id += kHex[bits & 0xF];
    }
    return id;
}

}  // namespace

std::int64_t QuorvaCenter::Now() { return static_cast<std::int64_t>(std::floor(engine::Time::UnixSeconds())); }

// The service address, the listeners and the driving component are left as they are.
void QuorvaCenter::ResetProcessState() {
    dataFolder.clear();
    config = JObject::Make();
    appConfig.reset();
    curUid.clear();
    sessionID.clear();
    sessionStart = 0;
    hbInterval = 0;
    isSendingLog = false;
    pendingList = foundation::json::JArray::Make();
    logList = foundation::json::JArray::Make();
    curLogFile.clear();
}

void QuorvaCenter::Init(std::shared_ptr<QuorvaConfig> newConfig) {
    // Once per process; again when the data folder is another one (a new engine, as in tests).
    const std::filesystem::path folder = GameCenterFiles::Path(PATH_QUORVA);
    if (!appConfig || folder != dataFolder) {
        ResetProcessState();
        dataFolder = folder;
        ReadValues();
    }
    // Set after the reset, which clears appConfig. The parameter is held by value, so it survives
    // that reset even when OnApplicationPause passes in appConfig itself.
    appConfig = std::move(newConfig);

    // Stays 0 without a session file, so a session held only in memory, with a start above 0, is
    // replaced below.
    std::int64_t last = 0;
    if (GameCenterFiles::Exists(PATH_SESSION)) {
        const JObjectPtr session = GameCenterFiles::ReadObject(GameCenterFiles::Path(PATH_SESSION));
        const auto id = (*session)["se"]->GetString();
        sessionID = id.value_or("");
        sessionStart = (*session)["start"]->OptLong(0);
        last = (*session)["last"]->OptLong(0);
    }
    const std::int64_t now = Now();
    // With no id, a last time before the start or a clock that went back, the times cannot be
    // relied on, so a new session opens without a close entry for the old one.
    if (sessionID.empty() || last < sessionStart || now < last) {
        NewSession();
    } else if (now - last > SESSION_INTERVAL) {
        // Closed at the time last recorded, not at the present: with last = 1000 and now = 1031
        // the entry says 1000, while at now = 1030 the session would simply go on.
        AddLog(CloseEntry(last));
        NewSession();
    }

    (void)Driver();
    OnConfigInited.Invoke(config);
}

void QuorvaCenter::SetAccount(const std::string& uid, const std::string& name) {
    // The same uid again does nothing, even if the name differs.
    if (uid == curUid) return;
    // The first uid joins the session already running; only a change from an earlier uid starts
    // another.
    if (!curUid.empty()) {
        AddLog(CloseEntry(Now()));
        NewSession();
    }
    curUid = uid;
    auto login = JObject::Make();
    login->Add("type", "login");
    login->Add("time", Now());
    login->Add("sid", sessionID);
    login->Add("uid", uid);
    login->Add("name", name);
    AddLog(login);
}

std::string QuorvaCenter::FeedBackURL() {
    using engine::HttpClient;
    if (!appConfig) return BASE_URL() + "/feedback?" + HttpClient::EncodeForm({{"uid", curUid}});
    return BASE_URL() + "/feedback?" +
           HttpClient::EncodeForm({{"appId", appConfig->AppID()}, {"udid", appConfig->UDID()}, {"uid", curUid}});
}

void QuorvaCenter::NewSession() {
    sessionID = NewSessionId();
    sessionStart = Now();
    // Last equals start here, so a session reloaded at once passes the checks in Init.
    WriteSession(sessionStart);
    AddLog(OpenEntry());
}

void QuorvaCenter::WriteSession(std::int64_t last) {
    const auto session = JObject::Make();
    session->Add("se", sessionID);
    session->Add("start", sessionStart);
    session->Add("last", last);
    GameCenterFiles::Write(GameCenterFiles::Path(PATH_SESSION), *session);
}

JObjectPtr QuorvaCenter::OpenEntry() {
    auto entry = JObject::Make();
    entry->Add("type", "open");
    entry->Add("sid", sessionID);
    entry->Add("time", sessionStart);
    if (!curUid.empty()) entry->Add("uid", curUid);
    return entry;
}

JObjectPtr QuorvaCenter::CloseEntry(std::int64_t time) {
    auto entry = JObject::Make();
    entry->Add("type", "close");
    entry->Add("sid", sessionID);
    entry->Add("time", time);
    return entry;
}

// During an upload, entries go to the pending list and its own file, leaving logList untouched.
// Either way the whole list is rewritten, so the entry is on disk on return unless the write
// failed, which is only logged.
void QuorvaCenter::AddLog(const JObjectPtr& entry) {
    if (isSendingLog) {
        pendingList->Add(entry);
        GameCenterFiles::Write(GameCenterFiles::Path(PATH_QUORVA_EVENT_PENDING), *pendingList);
        return;
    }
    CheckLogFull();
    logList->Add(entry);
    GameCenterFiles::Write(curLogFile, *logList);
}

void QuorvaCenter::StoreAlive() {
    engine::Prefs::SetString(PREF_SE_ALIVE, std::to_string(Now()));
    // Saved at once, as a paused or quitting process may get no later chance.
    engine::Prefs::Save();
}

void QuorvaCenter::OnApplicationPause(bool paused) {
    if (paused) {
        StoreAlive();
    } else {
        // Going through Init applies the SESSION_INTERVAL check to the time away, and it also
        // raises OnConfigInited on each resume.
        Init(appConfig);
    }
}

void QuorvaCenter::OnApplicationQuit() { StoreAlive(); }

void QuorvaCenter::Awake() { instance = this; }

void QuorvaCenter::OnDestroy() {
    StoreAlive();
    // Another component's Awake may have taken over instance, so only the current holder clears
    // it.
    if (instance.Origin() == static_cast<const engine::Object*>(this)) instance = nullptr;
}

}  // namespace VyPlugin
