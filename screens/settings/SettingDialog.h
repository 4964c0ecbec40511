#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "foundation/json/JObject.h"
#include "ui/stack/UIBehaviour.h"

// The settings dialog: the sound switch, gift codes redeemed at the game-center service, the
// account service's about page with its feedback entry, and the languages (LangItem).
class SettingDialog final : public ui::UIBehaviour {
public:
    static constexpr const char* kPath = "UI/SettingDialog";

    SettingDialog() = default;
    SettingDialog(const SettingDialog& other) = default;

    engine::Ref<engine::SceneObject> soundOnObj;
    engine::Ref<engine::SceneObject> soundOffObj;
    engine::Ref<engine::InputField> cdkText;
    engine::Ref<engine::Button> soundBtn;  // the template's buttons, bound when it wakes
    engine::Ref<engine::Button> cdkBtn;
    engine::Ref<engine::Button> feedBackBtn;

    // Overlays the dialog on the menu layer.
    static void Show();

    void Awake() override;
    void OnUIShow(const ui::ShowArgs& args) override;

    void Refresh();
    // Flips the effects and the music channel, each by itself.
    void OnSoundClick();
    // Redeems the typed code; taps while a redemption is pending are ignored.
    void OnCDKBtnClick();
    [[nodiscard]] static foundation::json::JObjectPtr getParam(const std::string& code);
    void OnFeedBackBtnClick();

    [[nodiscard]] bool redeeming() const { return redeeming_; }

private:
    bool redeeming_ = false;
};
