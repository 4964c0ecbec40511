/*
 * Answers host calls by function name, from a test script when one applies and otherwise from the
 * table of own answers. Replies never run inside the call that asks for them: Reply queues them,
 * and Pump hands them to the registered call-back on a later frame. Events sent through Raise skip
 * that queue. The queue, the screens and the pump object belong to one running engine and are
 * renewed together by EnsurePump.
 */
#include "client/native/desktop/DesktopHost.h"

#include "client/native/desktop/DesktopHostPump.h"
#include "client/native/desktop/DesktopScreens.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

// Where each reply function takes its reply ids among its arguments.
const std::map<std::string, std::vector<std::size_t>> kReplyArgs = {
    {"init", {0}},
    {"login", {1}},
    {"order", {1}},
    {"restore", {1}},
    {"showVideoAds", {1, 2}},
    {"showInterAds", {1, 2}},
    {"showBannerAds", {1, 2}},
    {"connectSNS", {1}},
    {"checkSubscription", {1}},
    {"cameraScan", {0}},
    {"savePhoto", {0}},
    {"checkCloudArchive", {1}},
    {"uploadCloudArchive", {1}},
    {"downloadCloudArchive", {1}},
    {"fetchAppLinkData", {0}},
    {"removeCloudArchive", {1}},
};

// The position in this list is the function's id, so "init" is 10 and "removeCloudArchive" is 52.
// Unused ids need their nullptr, or every later name would shift.
const char* const kFunctions[] = {
    "ins", "setCallback", "reportEvent", "getChannelName", "getPkgType", "getDeviceID", "getDeviceInfo",
    nullptr, nullptr, nullptr,  // ids 7 to 9 are not used
    "init", "login", "logout", "order", "restore", "openUserCenter", "quit", "openWebView", "review",
    "moreGame", "initAds", "isVideoAdsReady", "showVideoAds", "showInterAds", "showBannerAds",
    "hideBannerAds", "showNativeAds", "hideNativeAds", "showFloatAds", "hideFloatAds", "initLeaderboard",
    "showLeaderboard", "reportLeaderboard", "share", "vibrator", "connectSNS", "localNotification",
    "cleanNotification", "updatePrice", "home", "checkSubscription", "showBoxAds", "hideBoxAds",
    "cameraScan", "savePhoto", "checkCloudArchive", "uploadCloudArchive", "downloadCloudArchive",
    "updateAdsConfig", "queryAuthInfo", "fetchAppLinkData",
    nullptr,  // id 51 is not used
    "removeCloudArchive",
};

}  // namespace

DesktopHost& DesktopHost::Instance() {
    static DesktopHost host;
    return host;
}

DesktopHost::DesktopHost() : screens_(std::make_unique<DesktopScreens>()) {
    int id = 0;
    for (const char* name : kFunctions) {
        if (name) functions_[id] = name;
        ++id;
    }
    // A call-back argument holding a null pointer is accepted; Pump and Raise then deliver
    // nothing.
    answers_["setCallback"] = [this](const Args& args) -> HostValue {
        const auto* callback = args.empty() ? nullptr : std::get_if<std::shared_ptr<NativeHostCallback>>(&args[0]);
        if (!callback) throw NativeHostError("setCallback: no call-back object");
        callback_ = *callback;
        return {};
    };
    AddAnswers();
}

// An unknown id and a function scripted as unnamed look the same to the caller: both give an empty
// name.
std::string DesktopHost::GetFunc(int id) {
    const auto function = functions_.find(id);
    if (function == functions_.end()) return {};
    const auto script = scripts_.find(function->second);
    return script != scripts_.end() && script->second.unnamed ? std::string() : function->second;
}

void DesktopHost::Script(const std::string& function, ScriptedAnswer answer) { scripts_[function] = std::move(answer); }

// An error wins over everything else in the script. False means that Call must go on to the
// function's own answer.
bool DesktopHost::ApplyScript(const std::string& name, const Args& args, HostValue& result) {
    const auto script = scripts_.find(name);
    if (script == scripts_.end()) return false;
    const ScriptedAnswer& answer = script->second;
    if (!answer.error.empty()) throw NativeHostError(answer.error);
    const auto replyArgs = kReplyArgs.find(name);
    if (replyArgs == kReplyArgs.end()) {
        // A function that returns its answer: the scripted text, read as a flag for a question.
        if (!answer.reply || answer.never) return false;
        if (name == "isVideoAdsReady")
            result = *answer.reply == "true";
        else
            result = *answer.reply;
        return true;
    }
    // Counts as handled, so the own answer does not run and no reply is queued.
    if (answer.never) return true;
    if (!answer.reply) {  // only a delay: the desktop's own answer, later
        scriptedDelay_ = answer.delaySeconds;
        return false;
    }
    // Functions with two reply ids send the same text to both: showVideoAds answers arguments 1
    // and 2. Missing arguments and those of another type are skipped.
    for (std::size_t position : replyArgs->second) {
        const auto* id = position < args.size() ? std::get_if<std::int32_t>(&args[position]) : nullptr;
        if (id) Reply(*id, *answer.reply, answer.delaySeconds);
    }
    return true;
}

HostValue DesktopHost::Call(const std::string& name, const Args& args) {
    // Recorded before anything can throw, so failed calls are listed too.
    if (recordingCalls_) calls_.push_back(name);
    HostValue result;
    // Cleared here as well as after the answer, because an answer that throws skips the later
    // reset.
    scriptedDelay_ = 0;
    if (ApplyScript(name, args, result)) return result;
    const auto answer = answers_.find(name);
    if (answer == answers_.end()) throw NativeHostError("DesktopHost: no function " + name);
    result = answer->second(args);
    scriptedDelay_ = 0;
    return result;
}

// Must run before a reply is queued, since making a new pump empties the queue.
void DesktopHost::EnsurePump() {
    if (pump_) return;
    replies_.clear();  // replies queued in an engine that has gone answer nobody
    screens_->Reset();
    engine::SceneObject* object = engine::SceneObject::Create("DesktopHost");
    engine::DontDestroyOnLoad(object);
    pump_ = object->AddComponent<DesktopHostPump>();
}

// Both conditions must hold for delivery. A reply queued in frame 100 at 20.0 s with a delay of
// 0.5 s goes out in the first frame from 101 on whose time is at least 20.5 s. A scripted delay of
// 2 s would move that to 22.5 s.
void DesktopHost::Reply(int id, std::string content, float delaySeconds) {
    if (id < 0) return;
    EnsurePump();
    replies_.push_back({id, std::move(content), engine::Time::frameCount() + 1,
                        engine::Time::realtimeSinceStartup() + delaySeconds + scriptedDelay_});
}

// Runs the call-back synchronously, so the game's handler has finished when this returns. Without
// a call-back the event is lost.
void DesktopHost::Raise(const std::string& evt, const std::string& content) {
    if (callback_) callback_->onEvent(evt, content);
}

void DesktopHost::Pump() {
    const int frame = engine::Time::frameCount();
    const double now = engine::Time::realtimeSinceStartup();
    // A reply may lead to new calls and replies; those wait for a later frame.
    std::deque<PendingReply> waiting;
    // Due replies are moved out before any is delivered, because a call-back may reach Reply, and
    // adding to the queue during the loop would invalidate its iterators. Delivery keeps the queue
    // order, not the order of due times.
    std::vector<PendingReply> due;
    for (PendingReply& reply : replies_) {
        if (frame >= reply.readyFrame && now >= reply.dueTime)
            due.push_back(std::move(reply));
        else
            waiting.push_back(std::move(reply));
    }
    replies_ = std::move(waiting);
    // The call-back is tested for each reply, as an earlier one may have replaced or cleared it.
    // Due replies without a call-back are dropped.
    for (const PendingReply& reply : due)
        if (callback_) callback_->onCallback(reply.id, reply.content);
}

// Worked out on each call, so it follows the engine that is current.
std::filesystem::path DesktopHost::Folder() const { return engine::Engine::Current().dataPath() / "host"; }
