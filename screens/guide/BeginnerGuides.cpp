/*
 * Opens the beginner guides on the menu layer and handles the taps on the second and third. Each
 * of these taps closes its guide through the menu stack, and the second then overlays the third.
 * The client and player singletons are looked up at each tap and skipped when absent.
 */
#include "client/Client.h"
#include "client/iap/IAPModule.h"
#include "client/screenkit/ScreenKit.h"
#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"
#include "game/play/Player.h"
#include "game/run/Utils.h"
#include "screens/guide/BeginnerGuid1Dialog.h"
#include "screens/guide/BeginnerGuid2Dialog.h"
#include "screens/guide/BeginnerGuid3Dialog.h"
#include "ui/stack/UIModBase.h"

namespace {

// A play scene started on its own (a development run) has no menu layer: the guide is skipped.
void OverlayAlone(const char* path) {
    if (ui::UIModBase* layer = screen_kit::MenuLayer()) layer->Overlay({path}, {});
    else engine::Debug::LogWarning(std::string("beginner guide: there is no menu layer to open ") + path + " on");
}

}  // namespace

void BeginnerGuid1Dialog::Show() { OverlayAlone(kPath); }

void BeginnerGuid2Dialog::Show() { OverlayAlone(kPath); }

void BeginnerGuid2Dialog::OnPointerClick(engine::PointerEventData& event) {
    (void)event;
    if (Game::Player* player = Game::Player::Ins()) player->SetGuidStep3(true);
    // Back runs before the overlay; the other way round, the third guide would already be on top
    // when it is called.
    screen_kit::BackOnMenu();
    OverlayAlone(BeginnerGuid3Dialog::kPath);
}

void BeginnerGuid3Dialog::Show() { OverlayAlone(kPath); }

void BeginnerGuid3Dialog::OnPointerClick(engine::PointerEventData& event) {
    (void)event;
    // The preference is stored for later runs, and the IAP module's flag is set with it so that
    // both agree at once.
    engine::Prefs::SetInt(Game::Utils::FIRST_PLAYE, 1);
    if (Client* client = Client::Ins(); client && client->IAP) client->IAP->isPassFirstPlayer = true;
    if (Game::Player* player = Game::Player::Ins()) player->EndFiring({-100, -100, 0});
    screen_kit::BackOnMenu();
}
