/*
 * Ticks the row of the current language, and on a tap on another row stores that language's name
 * for StartLanguage to read after the restart.
 */
#include "screens/settings/LangItem.h"

#include <string>

#include "client/Client.h"
#include "client/analytics/StatEvent.h"
#include "engine/ui/Button.h"
#include "foundation/security/EncryptedPrefs.h"
#include "framework/localization/Localization.h"

using framework::localization::LanguageName;
using framework::localization::Localization;

void LangItem::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    const engine::Ref<LangItem> self = this;
    button->AddClickListener([self] {
        if (LangItem* item = self.Get()) item->OnClick();
    });
}

void LangItem::Start() {
    // Worked out once: a change of language goes through a restart, so the tick needn't follow it.
    _isOn = langEnum == Localization::Language();
    if (tick) tick->SetActive(_isOn);
}

void LangItem::OnClick() {
    if (_isOn) return;
    const std::string name(LanguageName(langEnum));
    StatEvent::设置界面.Trigger({{name, 1}});
    // Must come before the restart, which reads the setting again.
    foundation::EncryptedPrefs::SetString("lang", name);
    if (Client* client = Client::Ins()) client->RestartGame();
}
