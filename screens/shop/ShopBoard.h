#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/iap/IAPProduct.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/shop/BallInfo.h"
#include "ui/stack/SingleUiBehaviour.h"
#include "ui/widgets/TabBtn.h"

// The shop page over the main menu, with the top bar above it: diamond packs and the two one-time
// goods (no adverts, super aim) bought through the store, their restore, diamonds for a rewarded
// video; and the ball skins, bought for diamonds and chosen with a tap.
class ShopBoard final : public ui::SingleUiBehaviour<ShopBoard> {
public:
    static constexpr const char* kPath = "UI/ShopBoard";

    ShopBoard();
    ShopBoard(const ShopBoard& other);

    engine::Ref<engine::RecyclingGridView> shopGoodsScroll;  // cells: ShopDiamondItem
    engine::Ref<engine::RecyclingGridView> shopBallsScroll;  // cells: ShopBallItem
    engine::Ref<engine::SceneObject> TopRed;
    engine::Ref<engine::SceneObject> Areal;
    engine::Ref<engine::SceneObject> removead;
    engine::Ref<engine::SceneObject> superfocus;
    engine::Ref<engine::Text> removeadprice;
    engine::Ref<engine::Text> superfocusprice;
    std::vector<BallInfo> ballinfos;
    std::shared_ptr<IAPProduct> removeAdsProduct;
    std::shared_ptr<IAPProduct> superFocus;

    // The template's controls, bound when the shop wakes.
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> removeAdsBtn;
    engine::Ref<engine::Button> superFocusBtn;
    engine::Ref<engine::Button> restoreBtn;
    engine::Ref<engine::Button> watchAdBtn;
    engine::Ref<ui::TabBtn> goodsTab;  // customArg "1"
    engine::Ref<ui::TabBtn> ballsTab;  // customArg "2"

    // Covers the menu layer with the shop and the top bar.
    static void Show();

    void Awake() override;
    void OnUIShow(const ui::ShowArgs& args) override;

    // A tab switched: "1" the goods, "2" the skins (only when switched on).
    void OnTabBtnClick(bool isOn, const std::string& args);
    void OnShopGoodActive();
    void OnShopBallActive();
    void LoadBallsData();
    // "￥" and the Chinese price in Chinese, else "$ " and the US price, in the language's number form.
    static void SetPrice(engine::Text& text, const IAPProduct& product);
    [[nodiscard]] static std::string PriceText(const IAPProduct& product);

    void OnRemoveAdsBtnClick();
    void SuperFocusBtnClick();
    void OnRestoreClick();
    void OnWatchADBtnCLick();
    void BackMainBoardClick();
    void SetTopArea(bool isshow);

    // The diamond packs shown on the goods tab.
    [[nodiscard]] const std::vector<std::shared_ptr<IAPProduct>>& goods() const { return goods_; }

private:
    void Wire(const engine::Ref<engine::Button>& button, void (ShopBoard::*handler)());
    void FillGoods();
    void ShowOwned(engine::SceneObject* button, engine::Text* price);

    std::vector<std::shared_ptr<IAPProduct>> goods_;
};
