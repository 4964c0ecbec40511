#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "foundation/json/JObject.h"

namespace Game {

// A host reply of the advert module; none when the host gave nothing.
using AdReply = std::function<void(const foundation::json::JObjectPtr& reply)>;

// What the game asks of the client's advert, analytics and purchase modules and the toast. Each
// module fills its entry when the client root adds it; an entry is used only while a client root is
// alive, and an unset entry answers "not ready": no video, no interstitial, analytics and toasts
// written to the log.
struct ClientCalls {
    // Advert module.
    static inline std::function<bool(std::string_view placement)> IsVideoReady;
    static inline std::function<void(std::string_view placement, AdReply onStart, AdReply onFinish)> ShowVideo;
    static inline std::function<bool(std::string_view placement)> SetChannelAdCount;
    static inline std::function<void(std::string_view placement, AdReply onStart, AdReply onFinish)> ShowInter;
    // Analytics module: a named event with its parameters.
    static inline std::function<void(std::string_view name, const std::map<std::string, std::string>& params)>
        StatEvent;
    // The toast of the screen layer.
    static inline std::function<void(const std::string& text)> ShowTip;
    // The purchase module's flags: the first-play guide is passed (unset: true), super aim is
    // owned (unset: false).
    static inline std::function<bool()> IsPassFirstPlayerFlag;
    static inline std::function<bool()> IsSuperFocusFlag;

    // The calls with their "not ready" answers.
    [[nodiscard]] static bool CallIsVideoReady(std::string_view placement);
    static void CallShowVideo(std::string_view placement, AdReply onStart, AdReply onFinish);
    [[nodiscard]] static bool CallSetChannelAdCount(std::string_view placement);
    static void CallShowInter(std::string_view placement, AdReply onStart, AdReply onFinish);
    static void CallStatEvent(std::string_view name, const std::map<std::string, std::string>& params);
    static void CallShowTip(const std::string& text);
    [[nodiscard]] static bool IsPassFirstPlayer();
    [[nodiscard]] static bool IsSuperFocus();

    // Drops every entry (a test's clean-up).
    static void Reset();
};

}  // namespace Game
