#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/ListenerList.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "framework/gamecenter/QuorvaConfig.h"

namespace VyPlugin {

// Client of the game-center service. Its state is per process (it outlives game restarts): the
// session with its "open", "close" and "login" entries kept in event files under "quorva/", the
// uploads of those files in batches, the heartbeat and the service's configuration. A scene
// component of the same class, made by the first Init and kept across scene loads, drives the
// timers on real time. Main thread only.
//
//   QuorvaCenter::Init(std::make_shared<MyConfig>());
//   QuorvaCenter::SetAccount(deviceId, "none");
class QuorvaCenter final : public engine::Behaviour {
public:
    // The transport's error text, the service's error text and the result: exactly one is given
    // (the result is the model's none token when the reply has no "P").
    using ApiCallback = std::function<void(const std::optional<std::string>& netErr,
                                           const std::optional<std::string>& err,
                                           const foundation::json::JTokenPtr& ret)>;

    static constexpr std::string_view PATH_QUORVA = "quorva";
    static constexpr std::string_view PATH_QUORVA_EVENT = "quorva/event";
    static constexpr std::string_view PATH_QUORVA_EVENT_PENDING = "quorva/event/pending";
    static constexpr std::string_view PATH_CONFIG = "quorva/config";
    static constexpr std::string_view PATH_PARAM = "quorva/param";
    static constexpr std::string_view PATH_SESSION = "quorva/session";
    static constexpr std::string_view PREF_SE_LOG = "VY_SESSION_LOG";
    static constexpr std::string_view PREF_SE_NOW = "VY_SESSION_NOW";
    static constexpr std::string_view PREF_SE_ALIVE = "VY_ALIVE";
    static constexpr std::string_view PREF_HB_INTERVAL = "VY_HB_INTERVAL";
    static constexpr std::string_view PREF_CONFIG = "VY_CONFIG";
    static constexpr int SESSION_INTERVAL = 30;   // seconds away before a session closes
    static constexpr int LOG_BATCH_LIMIT = 50;    // entries per file and per upload
    static constexpr int LOG_SEND_INTERVAL = 5;   // seconds between upload starts
    static constexpr std::int64_t LOG_KEEP_SECONDS = 14 * 24 * 3600;  // event files older are purged
    // The service's answer to a batch it will never accept; such a batch is dropped.
    static constexpr std::string_view REPORT_REJECTED = "Report rejected";

    // The service's base address (an https origin); a deployment setting. Without one nothing is
    // uploaded (entries are kept) and every request reports a transport error.
    [[nodiscard]] static const std::string& BASE_URL() { return baseUrl; }
    static void SetBaseURL(std::string url) { baseUrl = std::move(url); }

    // Raised with Config after every Init and after every upload reply that carries an object.
    static inline engine::ListenerList<const foundation::json::JObjectPtr&> OnConfigInited;
    // The last configuration from the service (an empty object at first).
    [[nodiscard]] static const foundation::json::JObjectPtr& Config() { return config; }

    // Starts or resumes the client: on the first call of the process (or for another data folder)
    // its files are read; then
    // the session is restored, or closed and renewed after more than 30 s away.
    static void Init(std::shared_ptr<QuorvaConfig> appConfig);
    // Switches the account: a new uid after an earlier one closes the session and opens another.
    static void SetAccount(const std::string& uid, const std::string& name);
    static void SetValid() {}

    [[nodiscard]] static const QuorvaConfig* AppConfig() { return appConfig.get(); }
    [[nodiscard]] static const std::string& CurUid() { return curUid; }
    [[nodiscard]] static const std::string& SessionID() { return sessionID; }
    [[nodiscard]] static int HeartbeatInterval() { return hbInterval; }
    [[nodiscard]] static bool IsSendingLog() { return isSendingLog; }  // an upload is in flight
    [[nodiscard]] static std::string CheckUpdateURL() { return BASE_URL() + "/api/update/check"; }
    // The feedback page with the application, device and account ids percent-encoded.
    [[nodiscard]] static std::string FeedBackURL();

    // One exchange with the service: POST of the raw-deflated {"P": p} to "/api/" + the action in
    // lower case with "." as "/"; a reply that never comes is reported as "TimeOut" after 20 s.
    // The callback runs in a later frame, never inside this call.
    static void RequestAPI(std::string_view a, const foundation::json::JObjectPtr& p, ApiCallback callback);
    // "Feedback.RedPoint" for the current account; false when there is no bool result.
    static void CheckFeedbackRedPoint(const std::string& uid, std::function<void(bool)> callback);

    QuorvaCenter() = default;
    QuorvaCenter(const QuorvaCenter&) = delete;  // owns its transfers; never copied

    // Unix seconds, whole.
    [[nodiscard]] static std::int64_t Now();
    // Forgets the process state (as a new process would); the files stay.
    static void ResetProcessState();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    struct PendingRequest {
        std::string action;
        std::shared_ptr<engine::HttpRequest> www;  // none: no service address
        float addTime;  // real seconds since start when it was sent
        ApiCallback callback;
    };

    // The component that carries the requests and the timers; made on first use.
    [[nodiscard]] static QuorvaCenter* Driver();
    void PollRequests();

    static void ReadValues();
    static void MigratePrefs();
    static void NewSession();
    static void WriteSession(std::int64_t last);
    static void AddLog(const foundation::json::JObjectPtr& entry);
    static void CheckLogFull();
    static void MergePendingLog();
    static void StoreAlive();
    [[nodiscard]] static foundation::json::JObjectPtr OpenEntry();
    [[nodiscard]] static foundation::json::JObjectPtr CloseEntry(std::int64_t time);

    static bool SendLogs();
    static void OnUploadReply(const std::filesystem::path& file, const foundation::json::JArrayPtr& rest,
                              const std::optional<std::string>& netErr, const std::optional<std::string>& err,
                              const foundation::json::JTokenPtr& ret);
    static void DropOrKeepUploaded(const std::filesystem::path& file, const foundation::json::JArrayPtr& rest);
    static void ApplyServerReply(const foundation::json::JObjectPtr& result);
    static void SendHeartbeat();

    static inline std::string baseUrl;
    static inline foundation::json::JObjectPtr config = foundation::json::JObject::Make();
    static inline std::shared_ptr<QuorvaConfig> appConfig;
    static inline std::string curUid;
    static inline std::string sessionID;
    static inline std::int64_t sessionStart = 0;
    static inline int hbInterval = 0;
    static inline bool isSendingLog = false;
    static inline foundation::json::JArrayPtr pendingList = foundation::json::JArray::Make();
    static inline foundation::json::JArrayPtr logList = foundation::json::JArray::Make();
    static inline std::filesystem::path curLogFile;
    static inline std::filesystem::path dataFolder;  // the "quorva" folder the state was read from

    static inline engine::Ref<QuorvaCenter> instance;

    engine::HttpClient client_;
    std::vector<PendingRequest> requests_;  // in the order they were sent
    float heartbeatTimer = 0;        // seconds since the last heartbeat
    float checkSendLogTimer = 100;   // seconds since the last upload check; the first frame checks
    std::int64_t lastSendLog = 0;    // Unix seconds of the last upload start
    float setAliveTimer = 100;       // seconds since the session file was written
    float reachabilityAge = 100;     // seconds since the network was looked at; the first frame looks
    bool reachable = false;          // whether a network was usable then
};

}  // namespace VyPlugin
