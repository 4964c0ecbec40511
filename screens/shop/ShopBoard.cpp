/*
 * Runs the shop page: it binds the template's controls, loads the store products and the ball
 * skins, and starts purchases and restores. Showing the page or choosing the goods tab asks
 * IAPModule for its products, and FillGoods sorts the answer into the two one-time goods and the
 * list of packs. The skins tab rebuilds its list from the sprite atlas and the stored ownership.
 * Ownership of the one-time goods lives in IAPModule's flags and in the preferences, not in the
 * page. Callbacks hold a Ref to the shop, because they can outlast it.
 */
#include "screens/shop/ShopBoard.h"

#include <algorithm>

#include "client/Client.h"
#include "client/analytics/StatEvent.h"
#include "client/iap/IAPModule.h"
#include "client/screenkit/ScreenKit.h"
#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderResources.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "foundation/json/NumberText.h"
#include "framework/localization/LString.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/core/Constants.h"
#include "game/run/Utils.h"
#include "screens/shop/IAPItemType.h"
#include "screens/shop/ShopBallItem.h"
#include "screens/shop/ShopDiamondItem.h"
#include "ui/effects/UIGrey.h"
#include "ui/stack/UIModBase.h"
#include "ui/widgets/CommonTip.h"

namespace {

using foundation::json::JArrayPtr;
using framework::localization::LocalizedUtil;
using framework::localization::LString;
using Game::Utils;

void Tip(std::string_view key) { ui::CommonTip::Show(LocalizedUtil::T(key)); }

IAPModule* Iap() {
    // Null while there is no client, so callers have to check the result.
    Client* client = Client::Ins();
    return client ? client->IAP : nullptr;
}

// The code a product's goods begin with; 0 when the list is empty or does not begin with an integer.
int FirstCode(const IAPProduct& product) {
    if (!product.Goods || product.Goods->Count() == 0) return 0;
    return (*product.Goods)[0]->OptInt(0);
}

// What buying or restoring one of the two one-time goods sets.
struct OneTimeGood {
    IAPItemType code;
    // A pointer to member lets the same purchase and restore code set either flag of IAPModule.
    bool IAPModule::*flag;
    std::string_view prefKey;
    std::string_view successKey;
};

constexpr OneTimeGood kRemoveAds{IAPItemType::RemoveADS, &IAPModule::isADRemoved, Utils::Is_Ad_Remove,
                                 LString::PURCHES_SUCCESS};
constexpr OneTimeGood kSuperFocus{IAPItemType::SuperFocus, &IAPModule::isSuperFocus, Utils::Is_Super_Focus,
                                  LString::SUPER_AIM_DEPLOYED};

// Without the module a good counts as not owned.
bool Owned(const OneTimeGood& good) {
    const IAPModule* iap = Iap();
    return iap && iap->*good.flag;
}

// The answer of a purchase or restore of a one-time good: its flag set and stored at once.
IAPProduct::GoodsCallback OneTimeCallback(const OneTimeGood& good, std::string_view successKey) {
    // The key is captured as a view that owns no text, so the string behind it must outlive the
    // callback; the LString constants passed here do.
    return [good, successKey](const JArrayPtr& goods) {
        if (!goods || goods->Count() == 0) {
            Tip(LString::ORDER_ABNORMAL);
            return;
        }
        // An answer for another product is dropped without a tip: with kRemoveAds a list that
        // begins with 1002 changes nothing.
        if ((*goods)[0]->OptInt(0) != static_cast<int>(good.code)) return;
        // The flag serves the running game and the preference keeps the purchase for later runs.
        // The preference is written even when the module is gone.
        if (IAPModule* iap = Iap()) iap->*good.flag = true;
        engine::Prefs::SetInt(good.prefKey, 1);
        engine::Prefs::Save();
        Tip(successKey);
    };
}

void Buy(const std::shared_ptr<IAPProduct>& product, const OneTimeGood& good, std::string_view unavailableKey,
         std::string_view activeKey) {
    // The missing product is checked first, so an owned good whose product is not loaded still
    // gives the unavailable tip.
    if (!product) {
        Tip(unavailableKey);
        return;
    }
    if (Owned(good)) {
        Tip(activeKey);
        return;
    }
    product->Consumable(OneTimeCallback(good, good.successKey), false);
}

}  // namespace

ShopBoard::ShopBoard() = default;

// Copies the bound controls only. The skins, the products and the goods list start empty in the
// copy and are filled when it is shown or a tab is chosen.
ShopBoard::ShopBoard(const ShopBoard& other)
    : ui::SingleUiBehaviour<ShopBoard>(other),
      shopGoodsScroll(other.shopGoodsScroll),
      shopBallsScroll(other.shopBallsScroll),
      TopRed(other.TopRed),
      Areal(other.Areal),
      removead(other.removead),
      superfocus(other.superfocus),
      removeadprice(other.removeadprice),
      superfocusprice(other.superfocusprice),
      backBtn(other.backBtn),
      removeAdsBtn(other.removeAdsBtn),
      superFocusBtn(other.superFocusBtn),
      restoreBtn(other.restoreBtn),
      watchAdBtn(other.watchAdBtn),
      goodsTab(other.goodsTab),
      ballsTab(other.ballsTab) {}

void ShopBoard::Wire(const engine::Ref<engine::Button>& button, void (ShopBoard::*handler)()) {
    // A control the template leaves out is skipped, and the rest of the shop still works.
    if (!button) return;
    const engine::Ref<ShopBoard> self = this;
    button->AddClickListener([self, handler] {
        if (ShopBoard* shop = self.Get()) (shop->*handler)();
    });
}

void ShopBoard::Show() {
    // The top panel is passed along with the shop's own path, so the two cover the menu layer
    // together.
    if (ui::UIModBase* layer = screen_kit::MenuLayer()) layer->Cover({kPath, "UI/TopPanel"}, false, {});
    else engine::Debug::LogError("ShopBoard: there is no menu layer to open the shop on");
}

void ShopBoard::Awake() {
    Wire(backBtn, &ShopBoard::BackMainBoardClick);
    Wire(removeAdsBtn, &ShopBoard::OnRemoveAdsBtnClick);
    Wire(superFocusBtn, &ShopBoard::SuperFocusBtnClick);
    Wire(restoreBtn, &ShopBoard::OnRestoreClick);
    Wire(watchAdBtn, &ShopBoard::OnWatchADBtnCLick);
    const engine::Ref<ShopBoard> self = this;
    for (const auto& tab : {goodsTab, ballsTab}) {
        if (!tab) continue;
        // Both tabs share one handler; the tab's customArg tells it which page was meant.
        tab->onActiveChange.Add([self](bool isOn, std::string arg) {
            if (ShopBoard* shop = self.Get()) shop->OnTabBtnClick(isOn, arg);
        });
    }
    if (shopGoodsScroll) {
        // The grid asks for a cell by index while it scrolls. The shop, the cell's component and
        // the range are checked on each call, since goods_ is cleared and refilled between calls.
        shopGoodsScroll->SetFillCell([self](engine::SceneObject& cell, int index) {
            ShopBoard* shop = self.Get();
            auto* item = cell.GetComponent<ShopDiamondItem>();
            if (shop && item && index < static_cast<int>(shop->goods_.size())) item->UpdateCell(shop->goods_[index]);
        });
    }
    if (shopBallsScroll) {
        shopBallsScroll->SetFillCell([self](engine::SceneObject& cell, int index) {
            ShopBoard* shop = self.Get();
            auto* item = cell.GetComponent<ShopBallItem>();
            if (shop && item && index < static_cast<int>(shop->ballinfos.size())) item->UpdateCell(shop->ballinfos[index]);
        });
    }
}

void ShopBoard::OnUIShow(const ui::ShowArgs& args) {
    ui::SingleUiBehaviour<ShopBoard>::OnUIShow(args);
    OnShopGoodActive();
}

void ShopBoard::OnTabBtnClick(bool isOn, const std::string& args) {
    // A switch between tabs also reports the tab that goes off; only the one that comes on loads
    // its page.
    if (!isOn) return;
    if (args == "1") {
        StatEvent::商店界面.Trigger({{"钻石按钮", 1}});
        OnShopGoodActive();
    } else if (args == "2") {
        StatEvent::商店界面.Trigger({{"弹球按钮", 1}});
        OnShopBallActive();
    }
}

void ShopBoard::OnShopGoodActive() {
    IAPModule* iap = Iap();
    if (!iap) {
        // Without the module this still runs, to empty the list and set the grid's count to 0.
        FillGoods();
        return;
    }
    // The list may arrive after the shop has closed: then there is nothing to fill.
    const engine::Ref<ShopBoard> self = this;
    iap->UpdateProducts([self] {
        if (ShopBoard* shop = self.Get(); shop && shop == ShopBoard::Ins()) shop->FillGoods();
    });
}

void ShopBoard::FillGoods() {
    // Cleared first, because this runs on every showing and every return to the tab, and the packs
    // would otherwise pile up.
    goods_.clear();
    if (const IAPModule* iap = Iap()) {
        for (const auto& product : iap->GetProductList()) {
            // The first code sorts the product: 1002 is super aim, 1001 removes the adverts, and
            // any other value, also 0 for an empty list, goes to the packs.
            const int code = FirstCode(*product);
            if (code == static_cast<int>(IAPItemType::SuperFocus)) {
                superFocus = product;
                if (superfocusprice) SetPrice(*superfocusprice, *product);
            } else if (code == static_cast<int>(IAPItemType::RemoveADS)) {
                removeAdsProduct = product;
                if (removeadprice) SetPrice(*removeadprice, *product);
            } else {
                goods_.push_back(product);
            }
        }
    }
    // Has to follow the loop, which writes a price into the same text that now shows the good as
    // active.
    if (Owned(kRemoveAds)) ShowOwned(removead.Get(), removeadprice.Get());
    if (Owned(kSuperFocus)) ShowOwned(superfocus.Get(), superfocusprice.Get());
    if (shopGoodsScroll) {
        // The new count goes in before the refresh, so that cells are filled for the list just
        // built.
        shopGoodsScroll->SetDataCount(static_cast<int>(goods_.size()));
        shopGoodsScroll->RefreshAll();
    }
}

void ShopBoard::ShowOwned(engine::SceneObject* button, engine::Text* price) {
    if (price) price->SetText(LocalizedUtil::T(LString::ACTIVE));
    if (!button) return;
    engine::Transform* parent = button->transform();
    // Only images on direct children turn grey; the button's own background and deeper nodes keep
    // their look.
    for (int i = 0; i < parent->childCount(); ++i) {
        if (auto* image = parent->GetChild(i)->sceneObject()->GetComponent<engine::Image>())
            ui::UIGrey::SetGreyMaterail(*image, true, nullptr);
    }
}

void ShopBoard::OnShopBallActive() {
    // The list is rebuilt on every call, which is how a purchase or a new choice in ShopBallItem
    // reaches the cells.
    LoadBallsData();
    if (!shopBallsScroll) return;
    shopBallsScroll->SetDataCount(static_cast<int>(ballinfos.size()));
    shopBallsScroll->RefreshAll();
}

void ShopBoard::LoadBallsData() {
    ballinfos.clear();
    const auto atlas = engine::Resources::Load<engine::SpriteAtlas>("Balls");
    if (!atlas) return;
    for (int i = 0; i < atlas->spriteCount(); ++i) {
        BallInfo info;
        // Sprites are looked up as "0", "1", "2" and so on up to the count less one. ShopBallItem
        // reads the index back from that name, so names and indices must agree.
        info.sp = atlas->GetSprite(foundation::json::number_text::IntegerText(i));
        info.isUsing = i == Utils::GetUsingBallIndex();
        info.alreadyGet = Utils::CheckHaveBallIndex(i);
        ballinfos.push_back(info);
    }
}

std::string ShopBoard::PriceText(const IAPProduct& product) {
    using framework::localization::LanguageEnum;
    using framework::localization::Localization;
    // Only zh takes the Chinese price; every other language, zht included, takes the US one.
    const bool chinese = Localization::Language() == LanguageEnum::zh;
    std::string number = foundation::json::number_text::FloatText(chinese ? product.CNPrice : product.USPrice);
    // The number is written with a point first. Where the culture uses a comma, 6.5 becomes "$
    // 6,5".
    std::ranges::replace(number, '.', Localization::Culture().decimalSeparator);
    return (chinese ? "￥" : "$ ") + number;
}

void ShopBoard::SetPrice(engine::Text& text, const IAPProduct& product) { text.SetText(PriceText(product)); }

void ShopBoard::OnRemoveAdsBtnClick() {
    Buy(removeAdsProduct, kRemoveAds, LString::REMOVE_ADS_UNAVAILABLE, LString::REMOVE_ADS_ACTIVE);
}

void ShopBoard::SuperFocusBtnClick() {
    Buy(superFocus, kSuperFocus, LString::SUPER_AIM_UNAVAILABLE, LString::SUPER_AIM_ACTIVE);
}

// Each one-time good that is known and not yet owned is restored on its own.
void ShopBoard::OnRestoreClick() {
    // Stored on every tap, before it is known whether there is anything to restore.
    engine::Prefs::SetInt(Utils::HAS_RESTORE, 1);
    engine::Prefs::Save();
    if (Owned(kRemoveAds) && Owned(kSuperFocus)) {
        Tip(LString::ACTIVE);
        return;
    }
    bool asked = false;
    // Each pair is a copy, so the loop does not depend on the shop's fields while the restores
    // start.
    for (const auto& [product, good] : {std::pair{removeAdsProduct, kRemoveAds}, std::pair{superFocus, kSuperFocus}}) {
        // With the adverts already removed and super aim known but not owned, only super aim is
        // asked for.
        if (!product || Owned(good)) continue;
        product->Restore(OneTimeCallback(good, LString::RESTORE_SUCCESS));
        asked = true;
    }
    // Reached when nothing could be asked: each good is either owned or has no product yet, and at
    // least one is not owned.
    if (!asked) Tip(LString::RESTORE_ABNORMAL);
}

void ShopBoard::OnWatchADBtnCLick() {
    Utils::DiamondStatistics("获得", "商店看广告", Game::Constants::VideoGetDiamond);
    StatEvent::商店界面钻石页签.Trigger({{"看广告获取钻石", 1}});
    // The diamonds are added in the callback handed to ShowVideo, not on the tap itself. It
    // captures nothing, so it does not need the shop to be open.
    Utils::ShowVideo([] { Utils::AddDiamond(Game::Constants::VideoGetDiamond, engine::Vector3{}); });
}

void ShopBoard::BackMainBoardClick() { screen_kit::BackOnMenu(); }

// In the template these are the red line and the row of one-time goods, switched together.
void ShopBoard::SetTopArea(bool isshow) {
    if (TopRed) TopRed->SetActive(isshow);
    if (Areal) Areal->SetActive(isshow);
}
