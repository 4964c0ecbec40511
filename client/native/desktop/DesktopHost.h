#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/native/NativeHost.h"
#include "engine/core/Ref.h"

class DesktopHostPump;
class DesktopScreens;

// The host application of the desktop program, compiled in behind the bridge. It answers every
// host function as a desktop would: replies come on the main thread one frame after the call (or
// later, on real time), adverts and payments show small screens in the program's window, and
// analytics, leaderboards, cloud saves and notifications are kept in files under "host/" in the
// data folder. Tests script answers per function: a delay, no answer, or an error.
//
//   DesktopHost::Instance().Script("init", {.never = true});
class DesktopHost final : public NativeHost {
public:
    // A scripted answer of one function; it replaces the desktop's own answer.
    struct ScriptedAnswer {
        float delaySeconds = 0;              // real seconds after the next frame
        bool never = false;                  // no reply at all
        std::string error{};                 // when set, the call fails with this message
        std::optional<std::string> reply{};  // the reply text (or returned value) instead of the own one
        bool unnamed = false;                // the host gives no name for the function's id
    };
    using Args = std::vector<HostArg>;
    using Answer = std::function<HostValue(const Args& args)>;

    [[nodiscard]] static DesktopHost& Instance();

    [[nodiscard]] std::string GetFunc(int id) override;
    HostValue Call(const std::string& name, const Args& args) override;

    // Test mode.
    void Script(const std::string& function, ScriptedAnswer answer);
    void ClearScripts() { scripts_.clear(); }
    // The program that opens addresses (default "xdg-open").
    void SetBrowserOpener(std::string program) { browserOpener_ = std::move(program); }
    // From now on, every host call is recorded by function name, in order (from none).
    void StartRecordingCalls() {
        calls_.clear();
        recordingCalls_ = true;
    }
    [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }

    // Queues a reply to a reply id (-1: nothing to answer), delivered on a later frame.
    void Reply(int id, std::string content, float delaySeconds = 0);
    // Sends a host event to the game at once.
    void Raise(const std::string& evt, const std::string& content);
    // Delivers the replies that are due; the pump calls it every frame.
    void Pump();

    // The host's folder in the running engine's data folder.
    [[nodiscard]] std::filesystem::path Folder() const;
    [[nodiscard]] const std::string& browserOpener() const { return browserOpener_; }
    [[nodiscard]] DesktopScreens& screens() { return *screens_; }

private:
    struct PendingReply {
        int id;
        std::string content;
        int readyFrame;
        double dueTime;  // real seconds
    };

    DesktopHost();
    void AddAnswers();
    void EnsurePump();
    // The answer of a scripted reply function; true when the script handled the call.
    bool ApplyScript(const std::string& name, const Args& args, HostValue& result);

    std::map<int, std::string> functions_;  // id to name
    std::map<std::string, Answer> answers_;
    std::map<std::string, ScriptedAnswer> scripts_;
    std::shared_ptr<NativeHostCallback> callback_;
    std::deque<PendingReply> replies_;
    std::vector<std::string> calls_;
    bool recordingCalls_ = false;
    std::string browserOpener_ = "xdg-open";
    float scriptedDelay_ = 0;  // extra delay of the replies of the call being answered
    engine::Ref<DesktopHostPump> pump_;
    std::unique_ptr<DesktopScreens> screens_;
};
