#include "app/Autoplay.h"

#include <cstdio>

#include "client/Client.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "game/core/LoadingBehaviour.h"
#include "engine/prefs/Prefs.h"
#include "foundation/security/EncryptedPrefs.h"
#include "game/run/AutoPlayer.h"
#include "game/run/Utils.h"
#include "screens/dialogs/OpenDialogs.h"
#include "screens/dialogs/RevivalDialog.h"
#include "screens/menu/ModMenu.h"
#include "ui/widgets/TimeUtil.h"

namespace app {
namespace {

// Plays the run as a player would around the scripted shots: once the main menu is up it starts
// the run (as the mode's button does), gives up at the revival offer, and ends the program with
// the result dialog's line once the dialog has paid its rewards.
class AutoplayPilot final : public engine::Behaviour {
public:
    engine::Ref<Game::AutoPlayer> shooter;
    bool fromMenu = false;

    void Update() override {
        if (fromMenu && !started_) return StartFromMenu();
        if (RevivalDialog* revival = screens::open_dialogs::Revival()) {
            if (shooter) shooter->SetEnabled(false);
            revival->OnCloseClick();
            return;
        }
        if (!screens::open_dialogs::ResultLine()) return;
        if (shooter) shooter->SetEnabled(false);  // no shot may land on the dialog
        if (const auto line = screens::open_dialogs::PaidResultLine()) {
            SetEnabled(false);
            std::printf("%s\n", line->c_str());
            std::fflush(stdout);
            engine::Engine::Current().Quit();
        }
    }

private:
    void StartFromMenu() {
        ModMenu* menu = ModMenu::Ins();
        LoadingBehaviour* loading = LoadingBehaviour::Ins();
        if (!Client::IsInited() || !menu || menu->IsEmpty() || !loading) return;
        started_ = true;
        loading->LoadingScene(
            "Game",
            [] {
                if (ModMenu* layer = ModMenu::Ins()) layer->Back(true);
            },
            nullptr);
    }

    bool started_ = false;
};

}  // namespace

Autoplay::Autoplay(const Options& options) {
    logSink_ = engine::Debug::AddSink([this](engine::LogLevel level, std::string_view message) {
        if (level >= engine::LogLevel::Error && firstError_.empty()) firstError_ = message;
    });
    engine::SceneObject* object = engine::SceneObject::Create("AutoPlayer");
    engine::DontDestroyOnLoad(object);
    auto* pilot = object->AddComponent<AutoplayPilot>();
    pilot->fromMenu = options.scene == "Menu";
    // The scripted player is past the first play and has signed in today: no guide and no sign-in
    // opens over the main menu or the run.
    engine::Prefs::SetInt(Game::Utils::FIRST_PLAYE, 1);
    foundation::EncryptedPrefs::SetLong(std::string(Game::Utils::LastSignTime), ui::TimeUtil::Timestamp());
    auto* player = object->AddComponent<Game::AutoPlayer>();
    player->SetSeed(options.seed.value_or(1));
    pilot->shooter = player;
    player->RunStopped = [this](const std::string& reason) {
        failed_ = true;
        const std::string cause = firstError_.empty() ? "" : " (" + firstError_ + ")";
        std::fprintf(stderr, "brickfield: autoplay: %s%s\n", reason.c_str(), cause.c_str());
        engine::Engine::Current().Quit();
    };
}

Autoplay::~Autoplay() { engine::Debug::RemoveSink(logSink_); }

}  // namespace app
