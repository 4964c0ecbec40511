/*
 * Shows one ball skin in a recycled grid cell and handles the tap on it. UpdateCell copies the
 * skin's data into the cell, and a tap then either selects an owned skin or buys a new one with
 * diamonds. Both ways end in Refresh, which makes the open shop reload its skins, so the cell
 * never edits its own state.
 */
#include "screens/shop/ShopBallItem.h"

#include <string>

#include "client/analytics/StatEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "foundation/json/NumberText.h"
#include "framework/localization/LString.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/run/Utils.h"
#include "screens/shop/ShopBoard.h"
#include "ui/widgets/CommonTip.h"

using framework::localization::LocalizedUtil;
using framework::localization::LString;
using Game::Utils;

namespace {

// The skin index a sprite is named by; -1 for another name.
int SkinIndex(const BallInfo& info) {
    // A sprite named "7" gives 7; no sprite or a name that is no integer gives -1, which makes the
    // tap do nothing.
    if (!info.sp) return -1;
    return foundation::json::number_text::ParseInt32(info.sp->name()).value_or(-1);
}

void Refresh() {
    if (ShopBoard* shop = ShopBoard::Ins()) shop->OnShopBallActive();
}

}  // namespace

void ShopBallItem::Awake() {
    auto* button = sceneObject()->GetComponent<engine::Button>();
    if (!button) return;
    const engine::Ref<ShopBallItem> self = this;
    button->AddClickListener([self] {
        if (ShopBallItem* item = self.Get()) item->OnShopBallClick();
    });
}

void ShopBallItem::UpdateCell(const BallInfo& data) {
    info = data;
    if (prizeText) {
        prizeText->SetText(foundation::json::number_text::IntegerText(info.price));
        // The price, the in-use background and the owned text exclude each other: a skin in use
        // shows only the background, even though it is owned too.
        prizeText->sceneObject()->SetActive(!info.alreadyGet && !info.isUsing);
    }
    if (ballImg) ballImg->SetSprite(info.sp);
    if (usingBG) usingBG->SetActive(info.isUsing);
    if (alreadyGetText) alreadyGetText->sceneObject()->SetActive(info.alreadyGet && !info.isUsing);
}

void ShopBallItem::OnShopBallClick() {
    if (info.isUsing) return;
    const int index = SkinIndex(info);
    if (index < 0) return;
    if (info.alreadyGet) {
        Utils::SetUsingBallIndex(index);
        ui::CommonTip::Show(LocalizedUtil::T(LString::SHOPBALLITEM_ONSHOPBALLCLICK));
        Refresh();
        return;
    }
    const int price = info.price;
    const std::string name = info.sp->name();
    // The callback takes copies and not the cell, since the grid may have given the cell another
    // skin by the time it runs.
    Utils::UseDiamond(price, [index, price, name] {
        ui::CommonTip::Show(LocalizedUtil::T(LString::SHOPBALLITEM_ONSHOPBALLCLICK_1));
        // Ownership is stored before Refresh, which reads it back.
        Utils::SetHaveBallIndex(index);
        Utils::DiamondStatistics("消耗", "买" + name, price);
        StatEvent::商店界面弹球页签.Trigger({{"购买" + name, 1}});
        Refresh();
    });
}
