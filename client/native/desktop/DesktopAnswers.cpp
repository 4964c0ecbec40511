// The desktop host's answer to each host function.
#include <SDL.h>
#include <sys/utsname.h>

#include <cstdint>

#include "client/native/desktop/DesktopFiles.h"
#include "client/native/desktop/DesktopHost.h"
#include "client/native/desktop/DesktopScreens.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceId.h"
#include "engine/device/DeviceLanguage.h"
#include "engine/device/SystemBrowser.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "foundation/json/JArray.h"
#include "foundation/json/NumberText.h"

namespace {

using foundation::json::JArray;
using foundation::json::JObject;
using foundation::json::JObjectPtr;
using Args = DesktopHost::Args;

// Returns a reference into args, valid only while the call's arguments live, so a lambda that runs
// later needs its own copy. A missing argument and one of another kind give the same error, with
// the index counted from 0.
const std::string& TextArg(const Args& args, std::size_t index, const char* function) {
    const auto* text = index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
    if (!text) throw NativeHostError(std::string(function) + ": argument " + std::to_string(index) + " is not a text");
    return *text;
}

// Matches the exact alternative and converts nothing: a 32-bit reply number asked for as
// std::int64_t throws. The caller names T, as in ValueArg<bool>, and gets a copy.
template <class T>
T ValueArg(const Args& args, std::size_t index, const char* function) {
    const auto* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
    if (!value) throw NativeHostError(std::string(function) + ": argument " + std::to_string(index) + " has the wrong kind");
    return *value;
}

std::string Status(bool ok) { return ok ? R"({"Status":true})" : R"({"Status":false})"; }

void Log(const std::string& line) { engine::Debug::Log("DesktopHost: " + line); }

// An array goes in as a copy and a null one as an empty array; the other kinds are passed to
// JToken::Create as they are.
foundation::json::JTokenPtr ToToken(const HostMapValue& value) {
    return std::visit(
        [](const auto& v) -> foundation::json::JTokenPtr {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, foundation::json::JArrayPtr>)
                return v ? v->Copy() : foundation::json::JToken::Create(JArray::Make());
            else
                return foundation::json::JToken::Create(v);
        },
        value);
}

}  // namespace

// Fills answers_ with one handler per function name. A handler returns its direct answer, and
// where the game gave a callback it sends the outcome through Reply with the number taken from the
// arguments. Argument positions have to match the lists that NativeModule's wrappers build. Many
// handlers capture this, so the host must outlive the table.
void DesktopHost::AddAnswers() {
    // --- start-up, identity and device
    answers_["init"] = [this](const Args& args) -> HostValue {
        const int id = ValueArg<std::int32_t>(args, 0, "init");
        // The file in the host's folder wins over the DesktopHostInit asset. With neither, "{}" is
        // sent, and the bridge finds no "Config" in it but still finishes its start.
        std::optional<std::string> text = desktop_files::Read(Folder() / "init.json");
        if (!text) {
            const auto asset = engine::Resources::LoadText("DesktopHostInit");
            text = asset ? asset->text : "{}";
        }
        Reply(id, *text);
        return {};
    };
    answers_["getChannelName"] = [](const Args&) -> HostValue { return std::string("desktop"); };
    answers_["getPkgType"] = [](const Args&) -> HostValue {
        // Gives "linux-x86_64" on a 64-bit PC, for example, and plain "linux" when uname fails.
        utsname names{};
        return uname(&names) == 0 ? std::string("linux-") + names.machine : std::string("linux");
    };
    answers_["getDeviceID"] = [](const Args&) -> HostValue { return engine::DeviceId::UniqueIdentifier(); };
    answers_["getDeviceInfo"] = [](const Args&) -> HostValue {
        utsname names{};
        // One check covers the system and machine fields: when uname fails, both read "unknown"
        // instead of empty texts.
        const bool named = uname(&names) == 0;
        auto info = JObject::Make();
        info->Add("platform", std::string("desktop"));
        info->Add("os", named ? std::string(names.sysname) + " " + names.release : std::string("unknown"));
        info->Add("machine", named ? std::string(names.machine) : std::string("unknown"));
        info->Add("language", std::string(engine::ToString(engine::DeviceLanguage::Current())));
        info->Add("screenWidth", engine::Screen::width());
        info->Add("screenHeight", engine::Screen::height());
        // Goes back as text, which NativeModule::GetDeviceInfo parses into an object again.
        return info->ToString();
    };

    // --- account
    answers_["login"] = [this](const Args& args) -> HostValue {
        // The number is argument 1 because Login sends its ext text first; that text is not read
        // here.
        const int id = ValueArg<std::int32_t>(args, 1, "login");
        auto reply = JObject::Make();
        reply->Add("Status", true);
        reply->Add("uid", engine::DeviceId::UniqueIdentifier());  // a guest account of this machine
        reply->Add("isVisitor", true);
        Reply(id, reply->ToString());
        return {};
    };
    answers_["logout"] = [this](const Args&) -> HostValue {
        // The call carries no reply number, so the game learns of the sign-out through this event.
        Raise("User.Logout", "{}");
        return {};
    };
    answers_["openUserCenter"] = [](const Args&) -> HostValue {
        Log("no user centre on the desktop");
        return {};
    };
    answers_["connectSNS"] = [this](const Args& args) -> HostValue {
        Log("no social network on the desktop: " + TextArg(args, 0, "connectSNS"));
        Reply(ValueArg<std::int32_t>(args, 1, "connectSNS"), Status(false));
        return {};
    };
    answers_["queryAuthInfo"] = [](const Args& args) -> HostValue {
        Log("queryAuthInfo " + TextArg(args, 0, "queryAuthInfo"));
        return {};
    };
    answers_["fetchAppLinkData"] = [this](const Args& args) -> HostValue {
        Reply(ValueArg<std::int32_t>(args, 0, "fetchAppLinkData"), "{}");  // started by no link
        return {};
    };

    // --- payments: the local store dialog
    answers_["order"] = [this](const Args& args) -> HostValue {
        const JObjectPtr info = JObject::OptParse(TextArg(args, 0, "order"));
        const int id = ValueArg<std::int32_t>(args, 1, "order");
        const std::string name = info->OptMemberString("name", "product");
        // The fallback makes an order without a price read "$0".
        const std::string price = "$" + (*info)["usPrice"]->OptString("0");  // the number's own text
        // The result tells only whether the dialog was shown; the buyer's choice comes through the
        // lambda. It holds info and id by value, since args may be gone by then.
        const bool shown = screens_->ShowStore(name, price, [this, info, id](bool approved) {
            if (!approved) {
                Reply(id, "cancelled");  // not an object: no payment
                return;
            }
            auto purchases = desktop_files::ReadObject(Folder() / "purchases.json");
            // The key is the store id, or the product id as text when there is none: id 12 without
            // a storeID is kept under "12". "restore" has to build the same key to find the
            // record.
            purchases->Add(info->OptMemberString("storeID", std::to_string(info->OptMemberInt("id", 0))), true);
            // Written before the reply goes out, so a "restore" made from the order's callback
            // already looks at the new record.
            desktop_files::Write(Folder() / "purchases.json", purchases->ToString());
            auto reply = JObject::Make();
            reply->Add("Status", true);
            // The id and orderId repeat the request's values, so the game can match the reply to
            // its order.
            reply->Add("id", info->OptMemberInt("id", 0));
            reply->Add("orderId", info->OptMemberString("orderId", ""));
            Reply(id, reply->ToString());
            Raise("IAP.Result", "{}");
        });
        // Like "cancelled", this text is not JSON, so the order's callback receives null. Without
        // it the callback would wait for a dialog that never opened.
        if (!shown) Reply(id, "busy");
        return {};
    };
    answers_["restore"] = [this](const Args& args) -> HostValue {
        const JObjectPtr info = JObject::OptParse(TextArg(args, 0, "restore"));
        const int id = ValueArg<std::int32_t>(args, 1, "restore");
        const auto purchases = desktop_files::ReadObject(Folder() / "purchases.json");
        const std::string key = info->OptMemberString("storeID", std::to_string(info->OptMemberInt("id", 0)));
        // Only a stored true counts as bought. The other text does not parse, so the callback
        // receives null and not an object with a false "Status".
        Reply(id, (*purchases)[key]->OptBool(false) ? Status(true) : "nothing to restore");
        return {};
    };
    answers_["checkSubscription"] = [this](const Args& args) -> HostValue {
        // The two flags differ in meaning: "Status" says that the check was answered,
        // "IsAvailable" that no subscription is active.
        Reply(ValueArg<std::int32_t>(args, 1, "checkSubscription"), R"({"Status":true,"IsAvailable":false})");
        return {};
    };
    answers_["updatePrice"] = [](const Args& args) -> HostValue {
        Log("the local store keeps the game's own prices: " + TextArg(args, 0, "updatePrice"));
        return {};
    };

    // --- adverts: the full-screen card
    const auto showCard = [this](const char* function, bool rewarded) {
        // Makes the handler for both full-screen kinds, which differ in the name used in errors
        // and the rewarded flag. The name is a pointer to a string literal, so it stays valid
        // inside the stored lambda.
        return [this, function, rewarded](const Args& args) -> HostValue {
            const std::string placement = TextArg(args, 0, function);
            const int start = ValueArg<std::int32_t>(args, 1, function);
            const int finish = ValueArg<std::int32_t>(args, 2, function);
            // The finish reply waits for the card's own callback and carries its watched flag as
            // "Status"; only the number is needed then, so only it is captured.
            const bool shown = screens_->ShowAdvert(placement, rewarded, [this, finish](bool watched) {
                Reply(finish, Status(watched));
            });
            // A refused card answers finish with false and sends no start reply, so game code that
            // waits for finish still goes on.
            if (!shown) {
                Reply(finish, Status(false));
                return {};
            }
            EnsurePump();
            Reply(start, Status(true));
            return {};
        };
    };
    answers_["showVideoAds"] = showCard("showVideoAds", true);
    answers_["showInterAds"] = showCard("showInterAds", false);
    answers_["isVideoAdsReady"] = [](const Args&) -> HostValue { return true; };
    answers_["initAds"] = [](const Args&) -> HostValue {
        Log("adverts ready");
        return {};
    };
    answers_["showBannerAds"] = [this](const Args& args) -> HostValue {
        Log("no banner on the desktop");
        // Argument 2 is the finish number. No banner starts, so only finish is answered, with
        // false.
        Reply(ValueArg<std::int32_t>(args, 2, "showBannerAds"), Status(false));
        return {};
    };
    // The wrappers of these functions send no reply number, so a log line is the whole answer.
    // showNativeAds with "home" and "{}" logs "showNativeAds home {}"; arguments that are not
    // texts are left out.
    for (const char* function : {"hideBannerAds", "showNativeAds", "hideNativeAds", "showFloatAds", "hideFloatAds",
                                 "showBoxAds", "hideBoxAds", "updateAdsConfig"}) {
        answers_[function] = [function](const Args& args) -> HostValue {
            std::string line = function;
            for (const HostArg& arg : args)
                if (const auto* text = std::get_if<std::string>(&arg)) line += " " + *text;
            Log(line);
            return {};
        };
    }

    // --- analytics: one JSON line per event
    answers_["reportEvent"] = [this](const Args& args) -> HostValue {
        auto line = JObject::Make();
        line->Add("time", static_cast<std::int64_t>(engine::Time::UnixSeconds()));
        line->Add("platform", TextArg(args, 0, "reportEvent"));
        line->Add("action", TextArg(args, 1, "reportEvent"));
        auto params = JObject::Make();
        // ValueArg returns the map by value, and the range-for keeps that temporary alive until
        // the loop ends.
        for (const auto& [key, value] : ValueArg<HostMap>(args, 2, "reportEvent")) params->Set(key, ToToken(value));
        line->Set("params", params);
        // Appending adds one line and leaves the events already in the file as they are.
        desktop_files::AppendLine(Folder() / "analytics.jsonl", line->ToString());
        return {};
    };

    // --- leaderboards, cloud saves, photos and notifications: files of the host
    answers_["initLeaderboard"] = [](const Args&) -> HostValue { return {}; };
    answers_["showLeaderboard"] = [this](const Args& args) -> HostValue {
        const auto boards = desktop_files::ReadObject(Folder() / "leaderboards.json");
        const std::string id = TextArg(args, 0, "showLeaderboard");
        // The board goes to the log only; an id without an entry logs "no score yet".
        Log("leaderboard " + id + ": " + (*boards)[id]->OptString("no score yet"));
        return {};
    };
    answers_["reportLeaderboard"] = [this](const Args& args) -> HostValue {
        const std::string id = TextArg(args, 0, "reportLeaderboard");
        // Parsed before the file is read, so a score that is not a 64-bit integer throws and
        // leaves the boards untouched.
        const auto score = foundation::json::number_text::ParseInt64(TextArg(args, 1, "reportLeaderboard"));
        if (!score) throw NativeHostError("reportLeaderboard: the score is not a number");
        auto boards = desktop_files::ReadObject(Folder() / "leaderboards.json");
        // A missing board counts as INT64_MIN, so a first score of -5 is stored. With 300 on the
        // board, 250 or another 300 changes nothing.
        if ((*boards)[id]->OptLong(INT64_MIN) < *score) boards->Add(id, *score);  // the best one stays
        desktop_files::Write(Folder() / "leaderboards.json", boards->ToString());
        return {};
    };
    // Makes the handlers of the four archive calls: it checks the name, builds both paths, runs
    // the action and replies. The action receives the game's file, the cloud copy and an error
    // code, and returns whether it succeeded.
    const auto cloud = [this](const char* function, auto action) {
        return [this, function, action](const Args& args) -> HostValue {
            const std::string& name = TextArg(args, 0, function);
            const int id = ValueArg<std::int32_t>(args, 1, function);
            // The name becomes the end of two paths, so one that fails the check is answered with
            // false before either path is built.
            if (!desktop_files::IsPlainFileName(name)) {
                Reply(id, Status(false));
                return {};
            }
            const std::filesystem::path local = engine::Engine::Current().dataPath() / name;
            const std::filesystem::path saved = Folder() / "cloud" / name;
            std::error_code error;
            // The order inside the && matters: the action runs first and fills in error, which is
            // read afterwards. A true result with an error set still answers false.
            Reply(id, Status(action(local, saved, error) && !error));
            return {};
        };
    };
    using Path = std::filesystem::path;
    answers_["checkCloudArchive"] = cloud("checkCloudArchive", [](const Path&, const Path& saved, std::error_code& e) {
        // This overload reports a failure through e and does not throw, so the reply is still
        // sent.
        return std::filesystem::exists(saved, e);
    });
    answers_["uploadCloudArchive"] = cloud("uploadCloudArchive", [](const Path& local, const Path& saved, std::error_code&) {
        // A local file that cannot be read ends the action before Write, so an earlier cloud copy
        // is kept.
        const auto text = desktop_files::Read(local);
        return text && desktop_files::Write(saved, *text);
    });
    answers_["downloadCloudArchive"] =
        cloud("downloadCloudArchive", [](const Path& local, const Path& saved, std::error_code&) {
            // The cloud copy is read in full before the local file is touched, so a missing copy
            // leaves the local save as it was.
            const auto text = desktop_files::Read(saved);
            return text && desktop_files::Write(local, *text);
        });
    answers_["removeCloudArchive"] = cloud("removeCloudArchive", [](const Path&, const Path& saved, std::error_code& e) {
        // remove gives false when there was no file, so removing the same archive twice answers
        // true and then false.
        return std::filesystem::remove(saved, e);
    });
    answers_["savePhoto"] = [this](const Args& args) -> HostValue {
        const int id = ValueArg<std::int32_t>(args, 0, "savePhoto");
        const std::string& name = TextArg(args, 1, "savePhoto");
        const HostBytes image = ValueArg<HostBytes>(args, 2, "savePhoto");
        // The name check comes first in the &&, so a refused name writes nothing. The bytes are
        // put in a std::string because Write takes one; it can hold zero bytes too, as its length
        // is stored separately.
        const bool saved = desktop_files::IsPlainFileName(name) &&
                           desktop_files::Write(Folder() / "photos" / name, std::string(image.begin(), image.end()));
        Reply(id, Status(saved));
        return {};
    };
    answers_["cameraScan"] = [this](const Args& args) -> HostValue {
        Log("no camera on the desktop");
        Reply(ValueArg<std::int32_t>(args, 0, "cameraScan"), Status(false));
        return {};
    };
    answers_["localNotification"] = [this](const Args& args) -> HostValue {
        auto notifications = desktop_files::ReadObject(Folder() / "notifications.json");
        auto list = (*notifications)["pending"]->OptArray(JArray::Make());
        auto entry = JObject::Make();
        entry->Add("title", TextArg(args, 0, "localNotification"));
        entry->Add("message", TextArg(args, 1, "localNotification"));
        entry->Add("time", ValueArg<std::int64_t>(args, 2, "localNotification"));
        entry->Add("repeatDaily", ValueArg<bool>(args, 3, "localNotification"));
        list->Add(entry);
        // Needed when no "pending" list existed: the fallback array made above is not yet part of
        // the object, and the new entry would be lost on writing.
        notifications->Set("pending", list);
        desktop_files::Write(Folder() / "notifications.json", notifications->ToString());
        return {};
    };
    answers_["cleanNotification"] = [this](const Args&) -> HostValue {
        // Replaces the whole file without reading it and leaves an empty list that the next
        // localNotification can extend.
        desktop_files::Write(Folder() / "notifications.json", R"({"pending":[]})");
        return {};
    };

    // --- browser, clipboard and the rest
    answers_["openWebView"] = [this](const Args& args) -> HostValue {
        engine::SystemBrowser::OpenUrlWith(browserOpener_, TextArg(args, 0, "openWebView"));
        return {};
    };
    answers_["share"] = [this](const Args& args) -> HostValue {
        const std::string& text = TextArg(args, 0, "share");
        const std::string& url = TextArg(args, 2, "share");
        // An openable URL goes to the browser and ends the call; the text is copied only without
        // one. Argument 1, the image path, is not read.
        if (engine::SystemBrowser::IsOpenableUrl(url)) {
            engine::SystemBrowser::OpenUrlWith(browserOpener_, url);
            return {};
        }
        // SDL returns 0 on success and a negative value on failure, with the reason in
        // SDL_GetError.
        if (SDL_SetClipboardText(text.c_str()) == 0)
            Log("copied to the clipboard: " + text);
        else
            engine::Debug::LogWarning(std::string("DesktopHost: cannot copy to the clipboard: ") + SDL_GetError());
        return {};
    };
    // The back key at the menu's root asks for this: a confirmation, and a second press stays.
    answers_["quit"] = [this](const Args&) -> HostValue {
        // Closing an open confirmation ends the call, so the same press does not open it again:
        // three presses show, hide and show it.
        if (screens_->DismissQuit()) return {};
        screens_->ShowQuit([](bool quit) {
            if (quit) engine::Engine::Current().Quit();
        });
        return {};
    };
    answers_["vibrator"] = [](const Args& args) -> HostValue {
        // Only the duration is read; the amplitude in argument 1 has no effect here.
        Log("vibrate " + std::to_string(ValueArg<std::int32_t>(args, 0, "vibrator")) + " ms");
        return {};
    };
    for (const char* function : {"review", "moreGame", "home"}) {
        // The name is captured by value, because the loop variable is gone by the time the handler
        // runs.
        answers_[function] = [function](const Args&) -> HostValue {
            Log(std::string(function) + ": nothing to do on the desktop");
            return {};
        };
    }
}
