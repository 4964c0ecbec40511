#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/update/IUpdateListener.h"
#include "ui/stack/UIMod.h"

// The menu layer and the program's start-up root. It is the one path-addressed screen stack
// every screen and dialog of the game opens on, kept across scene loads with its object; on its
// first frame it chooses the language, loads the text tables, creates and starts the client
// services and finally opens the main menu. It listens to the hot update and repeats the check
// when the application comes back from the background.
//
//   ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/PauseDialog"}, {});
//   ModMenu::Ins()->Back(true);
class ModMenu final : public ui::UIMod<ModMenu>, public framework::IUpdateListener {
public:
    static constexpr std::int64_t kUpdateCheckInterval = 10800;  // seconds between passed checks

    ModMenu() = default;
    ModMenu(const ModMenu& other) : ui::UIMod<ModMenu>(other), goLoading(other.goLoading) {}

    engine::Ref<engine::SceneObject> goLoading;  // shown while the client services start; may be none
    // Unix seconds of the last check that passed in this process (0: none); kept over restarts.
    static inline std::int64_t passUpdateTime = 0;
    int hasPatch = 0;  // 0 none, 1 a patch is downloading, 2 patched and checked: restart due

    void Awake() override;
    // The start-up.
    void Start() override;
    // On resume, once a check has passed and the client has started: CheckUpdateIfNeed.
    void OnApplicationPause(bool pauseStatus) override;
    // Clears Ins, then unloads the text tables.
    void OnDestroy() override;

    // The update check, at most once per kUpdateCheckInterval after a passed one.
    void CheckUpdateIfNeed();
    // Restarts the game when a patch has been applied and checked.
    void RestartIfUpdate();

    void OnPassUpdate() override;
    void OnFindMainUpdate(std::string info) override;
    void OnFindPatchUpdate(std::string info, float size) override;
    void OnPatchDownloadProgress(std::string, float, int, int) override {}
    void OnPatchDownloadFail(std::string) override {}
    void OnPatchDownloadFinish() override {}
    void OnVerifyStart() override {}
    void OnVerifyFail() override {}
    void OnVerifySuccess() override {}
    void OnError(std::string error) override;

private:
    void OnClientStarted();
};
