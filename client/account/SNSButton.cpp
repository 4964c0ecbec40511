/*
 * Connects a social network through the native module and remembers success as a stored flag.
 * Start restores the look from that flag and wires the click; a good reply to OnClick sets the
 * flag and greys the button.
 */
#include "client/account/SNSButton.h"

#include "client/Client.h"
#include "client/native/NativeModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/security/EncryptedPrefs.h"
#include "ui/effects/UIGrey.h"
#include "ui/widgets/CommonTip.h"

namespace {

// The name is part of the stored key as well as the request, so changing it would orphan flags
// already saved.
const char* NameOf(SNSType type) { return type == SNSType::Google ? "Google" : "Facebook"; }

}  // namespace

std::string SNSButton::StateKey() const { return std::string("SNS_") + NameOf(type); }

void SNSButton::Start() {
    _icon = GetComponent<engine::Image>();
    SetIconState(foundation::EncryptedPrefs::GetBool(StateKey(), false));
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<SNSButton> self = this;
        button->AddClickListener([self] {
            if (self) self->OnClick();
        });
    }
}

void SNSButton::SetIconState(bool state) {
    if (_icon) ui::UIGrey::SetGreyMaterail(*_icon, state);
    if (auto* button = GetComponent<engine::Button>()) button->SetInteractable(!state);
}

void SNSButton::OnClick() {
    Client* client = Client::Ins();
    if (!client || !client->Native) return;
    engine::Ref<SNSButton> self = this;
    const std::string key = StateKey();
    client->Native->ConnectSNS(NameOf(type), [self, key](const foundation::json::JObjectPtr& reply) {
        if (reply && reply->OptMemberBool("Status", false)) {
            // The key is captured by value, so a success is stored even when the button is gone by
            // then.
            foundation::EncryptedPrefs::SetBool(key, true);
            if (self) self->SetIconState(true);
        } else {
            ui::CommonTip::Show("Connect Failed!");
        }
    });
}
