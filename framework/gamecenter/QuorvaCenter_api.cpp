// The exchange with the game-center service: one POST of the raw-deflated {"P": p} per action,
// answered by {"E": error} or {"P": result}.
#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/net/RawDeflate.h"
#include "framework/gamecenter/QuorvaCenter.h"
#include "framework/http/HttpManager.h"

namespace VyPlugin {
namespace {

using foundation::json::JObject;
using foundation::json::JObjectPtr;
using foundation::json::JToken;
using foundation::json::JTokenPtr;

std::string ActionPath(std::string_view action) {
    std::string path(action);
    for (char& c : path) c = c == '.' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "/api/" + path;
}

constexpr std::string_view kNoAddress = "No game-center address";

float RealNow() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

JObjectPtr ParseReply(const std::string& text) {
    try {
        return JObject::Parse(text);
    } catch (const foundation::json::JsonException&) {
        return nullptr;
    }
}

// Calls back as the reply's kind says: error status, not an object, "E" text, or the "P" member.
void Classify(const engine::HttpRequest& www, const QuorvaCenter::ApiCallback& callback) {
    if (www.result() != engine::HttpResult::Succeeded) {
        callback(www.error(), std::nullopt, nullptr);
        return;
    }
    const JObjectPtr reply = ParseReply(www.text());
    if (!reply) {
        callback(std::nullopt, std::string("Response format error!"), nullptr);
        return;
    }
    if (const JTokenPtr error = (*reply)["E"]; error->IsString()) {
        callback(std::nullopt, error->AsString(), nullptr);
        return;
    }
    callback(std::nullopt, std::nullopt, (*reply)["P"]);
}

// A failure of the handling, the callback's own included, goes to the log, not to the engine.
void Guarded(const std::string& action, const std::function<void()>& handle) {
    try {
        handle();
    } catch (const std::exception& error) {
        engine::Debug::LogException("[QuorvaCenter] " + action + ": " + error.what());
    }
}

}  // namespace

QuorvaCenter* QuorvaCenter::Driver() {
    if (QuorvaCenter* driver = instance.Get()) return driver;
    engine::SceneObject* object = engine::SceneObject::Create("QuorvaCenter");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<QuorvaCenter>();
}

void QuorvaCenter::RequestAPI(std::string_view a, const JObjectPtr& p, ApiCallback callback) {
    QuorvaCenter* driver = Driver();
    if (BASE_URL().empty()) {
        driver->requests_.push_back({std::string(a), nullptr, RealNow(), std::move(callback)});
        return;
    }
    const auto body = JObject::Make();
    body->Set("P", p);
    const std::vector<std::uint8_t> compressed = engine::RawDeflate::Compress(body->ToString());
    auto www = driver->client_.PostRaw(
        BASE_URL() + ActionPath(a), std::string(compressed.begin(), compressed.end()),
        {.headers = {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}}});
    driver->requests_.push_back({std::string(a), std::move(www), RealNow(), std::move(callback)});
}

void QuorvaCenter::CheckFeedbackRedPoint(const std::string& uid, std::function<void(bool)> callback) {
    (void)uid;  // the service reads the current account
    auto p = JObject::Make();
    p->Add("appId", appConfig ? appConfig->AppID() : std::string());
    p->Add("udid", appConfig ? appConfig->UDID() : std::string());
    p->Add("uid", curUid);
    RequestAPI("Feedback.RedPoint", p, [callback = std::move(callback)](const auto&, const auto&, const JTokenPtr& ret) {
        if (callback) callback(ret && ret->IsBool() && ret->AsBool());
    });
}

void QuorvaCenter::PollRequests() {
    client_.Poll();
    const float now = RealNow();
    // A callback may start requests: they are appended and looked at in this same walk.
    for (std::size_t index = 0; index < requests_.size();) {
        PendingRequest request = requests_[index];
        if (!request.www) {
            requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(index));
            Guarded(request.action, [&] { request.callback(std::string(kNoAddress), std::nullopt, nullptr); });
        } else if (request.www->isDone()) {
            requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(index));
            Guarded(request.action, [&] { Classify(*request.www, request.callback); });
        } else if (now - request.addTime >= framework::HttpManager::DEFAUT_TIMEOUT) {
            request.www->Cancel();
            requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(index));
            Guarded(request.action, [&] {
                request.callback(std::string(framework::HttpManager::TIMEOUT_ERROR), std::nullopt, nullptr);
            });
        } else {
            ++index;
        }
    }
}

}  // namespace VyPlugin
