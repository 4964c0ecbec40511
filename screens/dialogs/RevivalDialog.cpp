/*
 * Offers a revival and makes sure that one showing ends in one outcome. Show passes two callbacks
 * through the overlay arguments, OnUIShow unpacks them and resets the state, and the three buttons
 * lead either to Revive or to the give-up callback. Payment and video finish through callbacks
 * that may come late, so they check `resolved_`, and the video also checks `showing_`, before
 * acting.
 */
#include "screens/dialogs/RevivalDialog.h"

#include <any>
#include <string>
#include <utility>

#include "client/analytics/StatEvent.h"
#include "game/core/Constants.h"
#include "game/core/GameModel.h"
#include "game/run/Utils.h"
#include "screens/dialogs/DialogExits.h"
#include "screens/dialogs/DialogParts.h"
#include "screens/menu/ModMenu.h"

using Game::Utils;

void RevivalDialog::Show(Action revival, Action over) {
    if (ModMenu* menu = ModMenu::Ins())
        menu->Overlay({"UI/AlphaBG", "UI/RevivalDialog"}, {std::move(revival), std::move(over)});
}

void RevivalDialog::Awake() {
    using screens::dialog_parts::BindClick;
    BindClick(*this, "dialogBG/CostBtn", &RevivalDialog::CostDiamondClick);
    BindClick(*this, "dialogBG/VideoBtn", &RevivalDialog::OnVideoClick);
    BindClick(*this, "dialogBG/CloseBtn", &RevivalDialog::OnCloseClick);
}

void RevivalDialog::OnUIShow(const ui::ShowArgs& args) {
    BackKeyDialog::OnUIShow(args);
    // The cast needs the argument to hold exactly an Action; a bare lambda in the list would
    // throw. Show's parameter types see to that.
    revivalAction = args.size() > 0 ? std::any_cast<Action>(args[0]) : Action{};
    overAction = args.size() > 1 ? std::any_cast<Action>(args[1]) : Action{};
    resolved_ = false;
    ++showing_;
}

void RevivalDialog::RevivalStateEvent(std::string_view key) {
    const GameModel* model = GameModel::Ins();
    if (!model) return;
    const StatEvent* event = nullptr;
    switch (model->GameType()) {
        case ::GameType::Classic: event = &StatEvent::经典关卡复活界面; break;
        case ::GameType::Level: event = &StatEvent::普通关卡复活弹窗; break;
        case ::GameType::Gravity: event = &StatEvent::重力模式复活界面; break;
        case ::GameType::Hundred: break;
    }
    if (event) event->Trigger({{std::string(key), 1}});
}

void RevivalDialog::Revive(std::string_view record) {
    // Set before the callback runs, so a click or a late video arriving during the revival is
    // turned away.
    resolved_ = true;
    if (revivalAction) revivalAction();
    RevivalStateEvent(record);
}

void RevivalDialog::CostDiamondClick() {
    if (resolved_) return;
    const engine::Ref<RevivalDialog> self(this);
    Utils::UseDiamond(Game::Constants::Revival_Cost, [self] {
        // Checked again because the dialog may be gone or resolved by the time the payment is
        // confirmed.
        if (!self || self->resolved_) return;
        self->Revive("钻石复活");
        Utils::DiamondStatistics("消耗", "钻石复活", Game::Constants::Revival_Cost);
        screens::dialog_exits::Back();
    });
}

void RevivalDialog::OnVideoClick() {
    if (resolved_) return;
    const engine::Ref<RevivalDialog> self(this);
    // `resolved_` is reset on each showing and can't expose an old video alone. One started in
    // showing 1 that ends in showing 2 compares 1 with 2 and stops.
    const int showing = showing_;
    Utils::ShowVideo([self, showing] {
        // The offer may have been resolved (or the dialog closed) while the video played.
        if (!self || self->resolved_ || self->showing_ != showing) return;
        self->Revive("广告复活");
        screens::dialog_exits::Back();
    });
}

void RevivalDialog::OnCloseClick() {
    if (resolved_) return;
    resolved_ = true;
    // Copied to a local so the call after Back does not depend on the dialog still existing.
    const Action over = overAction;
    RevivalStateEvent("不复活");
    screens::dialog_exits::Back();
    if (over) over();
}
