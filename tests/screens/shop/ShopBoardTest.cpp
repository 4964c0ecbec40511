/*
 * Runs the shop against the desktop host and checks price texts, the two tabs, restoring, the
 * rewarded video, purchases and skins paid with diamonds. Tests tap buttons and cells, then read
 * the diamond balance, the ownership flags in the client and in Prefs, the last tip and the
 * recorded events. The host's answer is either scripted by call name before the tap or given by
 * tapping approve in the desktop store. Starting the screens is left to the tests and must come
 * before Open; the price test needs no start, and the restore test makes a new one for each case.
 */
#include "screens/shop/ShopBoard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "client/iap/IAPModule.h"
#include "client/native/desktop/DesktopHost.h"
#include "client/native/desktop/DesktopScreens.h"
#include "engine/prefs/Prefs.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/localization/Localization.h"
#include "game/run/Utils.h"
#include "screens/shop/ShopBallItem.h"
#include "screens/shop/ShopBoardTemplate.h"
#include "screens/shop/ShopDiamondItem.h"
#include "tests/client/HostAnalytics.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/TempDir.h"
#include "tests/ui/support/Screenshot.h"
#include "ui/effects/UIGrey.h"

namespace {

using framework::localization::LanguageEnum;
using framework::localization::Localization;
using framework::localization::LocalizedUtil;
using Game::Utils;

struct ShopBoardTest : ::testing::Test {
    screens_test::ScreensFixture screens;

    void SetUp() override { RegisterShopBoardTemplate(); }
    ShopBoard* Open() {
        ShopBoard::Show();
        // The instance is tested first because it can still be null while the shop opens. The
        // goods list is waited for as well, since tests read prices and cells straight after Open,
        // and the two frames that follow let the cells settle.
        screens.StepUntil([] { return ShopBoard::Ins() && !ShopBoard::Ins()->goods().empty(); });
        screens.test.StepFrames(2);
        return ShopBoard::Ins();
    }
    // Counts exact matches of the whole event text, so the "=1" within it is not the number
    // returned.
    int Count(const std::string& event) {
        const auto events = client_test::HostAnalytics();
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    static std::string T(std::string_view key) { return LocalizedUtil::T(key); }
};

TEST_F(ShopBoardTest, ThePriceTextFollowsTheLanguage) {
    IAPProduct product;
    product.USPrice = 0.99f;
    product.CNPrice = 6;
    struct Case {
        LanguageEnum language;
        const char* text;
    };
    // One product carries both prices and the language selects one: zh shows the 6 of CNPrice,
    // while zht shows the US price like en. For fr the amount is the US one too, written with a
    // decimal comma.
    for (const Case c : {Case{LanguageEnum::en, "$ 0.99"}, Case{LanguageEnum::zh, "￥6"}, Case{LanguageEnum::zht, "$ 0.99"},
                         Case{LanguageEnum::fr, "$ 0,99"}}) {
        Localization::Init(c.language);
        EXPECT_EQ(ShopBoard::PriceText(product), c.text) << int(c.language);
    }
    // The language is set through a static call and would carry over into later tests, which
    // expect en prices such as "$ 2.99".
    Localization::Init(LanguageEnum::en);
}

TEST_F(ShopBoardTest, TheGoodsTabListsThePacksAndPricesTheOneTimeGoods) {
    screens.Start();
    ShopBoard* shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->goods().size(), 4u);  // the shipped catalogue's packs
    EXPECT_EQ(shop->removeadprice->text(), "$ 2.99");
    EXPECT_EQ(shop->superfocusprice->text(), "$ 1.99");
    auto* cell = shop->shopGoodsScroll->CellAt(0)->GetComponent<ShopDiamondItem>();
    EXPECT_EQ(cell->goodsCount->text(), "x500");
    EXPECT_EQ(cell->prize->text(), "$ 0.99");
    EXPECT_NE(cell->icon->sprite(), nullptr);
    const auto shot = ui_test::Screenshot(*screens.render, "shop-goods.png");
    ASSERT_TRUE(shot);

    // Activating the tab's object is enough to select it here: the skins are filled in and the
    // tab's event is recorded once.
    shop->ballsTab->SetActive(true);
    screens.test.StepFrames(2);
    EXPECT_EQ(shop->ballinfos.size(), 8u);
    EXPECT_TRUE(ui_test::Screenshot(*screens.render, "shop-balls.png"));
    EXPECT_EQ(Count("商店界面 |弹球按钮=1"), 1);
}

TEST_F(ShopBoardTest, OwnedGoodsShowActiveAndGreyTheirButtons) {
    screens.Start();
    // The flag is set before the shop opens, so the text and the grey icon are what an owner finds
    // on opening it. The other good keeps its price, since each good is judged by its own flag.
    screens.client->IAP->isADRemoved = true;
    ShopBoard* shop = Open();
    EXPECT_EQ(shop->removeadprice->text(), T("ACTIVE"));
    EXPECT_EQ(shop->superfocusprice->text(), "$ 1.99");
    const auto* icon = shop->removead->transform()->Find("icon")->sceneObject()->GetComponent<engine::Image>();
    EXPECT_TRUE(ui::UIGrey::IsGrey(*icon));
    // The greyed button still takes the tap, and answers it with a tip.
    screens.Click(shop->removeAdsBtn.Get());
    EXPECT_EQ(screens.LastTip(), T("REMOVE_ADS_ACTIVE"));
}

// Restoring asks for each one-time good that is known and not yet owned, on its own.
TEST_F(ShopBoardTest, RestoreRestoresEachGoodNotYetOwned) {
    struct Case {
        bool adsOwned, aimOwned, productsKnown;
        int restores;
        const char* tip;
    };
    // With both goods open two restores are sent, with one owned a single restore, and with both
    // owned none, which the tip ACTIVE explains. The last case also sends none, but because the
    // products are unknown, and so ends with another tip.
    for (const Case c : {Case{false, false, true, 2, "RESTORE_SUCCESS"}, Case{true, false, true, 1, "RESTORE_SUCCESS"},
                         Case{false, true, true, 1, "RESTORE_SUCCESS"}, Case{true, true, true, 0, "ACTIVE"},
                         Case{false, false, false, 0, "RESTORE_ABNORMAL"}}) {
        SCOPED_TRACE(std::string(c.tip) + " " + std::to_string(c.restores));
        screens.Start();
        IAPModule& iap = *screens.client->IAP;
        iap.isADRemoved = c.adsOwned;
        iap.isSuperFocus = c.aimOwned;
        ShopBoard* shop = Open();
        // Without its two products the shop has nothing to ask the host for, although neither good
        // is owned.
        if (!c.productsKnown) shop->removeAdsProduct = shop->superFocus = nullptr;
        DesktopHost::Instance().Script("restore", {.reply = R"({"Status":true})"});
        // Recording starts once the shop is open, so that the count below belongs to this case's
        // tap on the restore button.
        DesktopHost::Instance().StartRecordingCalls();
        // Three cases end on the same tip, so one left over from the case before could pass for
        // this one's.
        screens.ClearTip();
        screens.Click(shop->restoreBtn.Get());
        screens.test.StepFrames(4);
        const auto& calls = DesktopHost::Instance().calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("restore")), c.restores);
        EXPECT_EQ(screens.LastTip(), T(c.tip));
        // The mark is set in every case, even where no restore was sent.
        EXPECT_EQ(engine::Prefs::GetInt(Utils::HAS_RESTORE, 0), 1);
        // A good counts as owned afterwards if it was owned before or if it was restored now. With
        // ads owned and one restore sent, for example, both flags end up true.
        EXPECT_EQ(iap.isADRemoved, c.adsOwned || (c.productsKnown && c.restores > 0));
        EXPECT_EQ(iap.isSuperFocus, c.aimOwned || (c.productsKnown && c.restores > 0));
        // The stored flag is written by a restore, whereas the case's starting ownership is set in
        // memory only. With ads already owned it therefore stays 0, although isADRemoved is true.
        EXPECT_EQ(engine::Prefs::GetInt(Utils::Is_Ad_Remove, 0), !c.adsOwned && c.productsKnown ? 1 : 0);
        // Each case starts the screens anew, so the shop is closed, the client destroyed and the
        // prefs emptied first. Otherwise the restore mark and the ad flag would still be stored
        // when the next case begins.
        screens.layer->Back(true);
        screens.client->Destroy();
        screens.test.StepFrames(2);
        engine::Prefs::DeleteAll();
    }
}

TEST_F(ShopBoardTest, AWatchedVideoGivesAHundredDiamonds) {
    screens.Start();
    ShopBoard* shop = Open();
    DesktopHost::Instance().Script("showVideoAds", {.reply = R"({"Status":true})"});
    screens.Click(shop->watchAdBtn.Get());
    // The reward arrives with the host's answer and not with the tap, so the test waits for the
    // balance to move before it checks the amount.
    screens.StepUntil([] { return Utils::GetDiamonds() > 0; });
    EXPECT_EQ(Utils::GetDiamonds(), 100);
    EXPECT_EQ(Count("商店界面钻石页签 |看广告获取钻石=1"), 1);
}

TEST_F(ShopBoardTest, BuyingRemoveAdsInTheDesktopStoreSetsTheFlag) {
    screens.Start();
    ShopBoard* shop = Open();
    screens.Click(shop->removeAdsBtn.Get());
    DesktopScreens& store = DesktopHost::Instance().screens();
    // Nothing is scripted for this purchase, so the host opens its own store screen, and the order
    // stays pending until approve is tapped there.
    screens.StepUntil([&] { return store.storeOpen(); });
    screens.Click(store.approveButton());
    screens.StepUntil([&] { return screens.client->IAP->isADRemoved; });
    EXPECT_EQ(screens.LastTip(), T("PURCHES_SUCCESS"));
    EXPECT_EQ(engine::Prefs::GetInt(Utils::Is_Ad_Remove, 0), 1);
}

TEST_F(ShopBoardTest, APackOfTwoEntriesCreditsTheirSumAndRecordsEachEntry) {
    screens.Start();
    ShopBoard* shop = Open();
    auto* cell = shop->shopGoodsScroll->CellAt(0)->GetComponent<ShopDiamondItem>();
    // The pack's content is split into 300 and 200 in the product as well as in its order's
    // payload, so that what is shown and what is paid for agree. The sum stays 500.
    cell->product->Goods = foundation::json::JArray::Parse("[300,200]");
    cell->product->PayOrder->Payload = foundation::json::JArray::Parse("[300,200]");
    DesktopHost::Instance().Script("order", {.reply = R"({"Status":true})"});
    screens.Click(cell->sceneObject()->GetComponent<engine::Button>());
    screens.StepUntil([] { return Utils::GetDiamonds() > 0; });
    EXPECT_EQ(Utils::GetDiamonds(), 500);
    const auto events = client_test::HostAnalytics();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.find("|获得=300") != std::string::npos; }),
              1);
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.find("|获得=200") != std::string::npos; }),
              1);
    // One purchase records this event twice, once for each entry of the pack.
    EXPECT_EQ(Count("商店界面钻石页签 |$ 0.99价格的钻石=1"), 2);
}

// The store answers after the shop and its cell are gone: the paid pack is still credited.
TEST_F(ShopBoardTest, APackPaidAfterTheShopClosedIsCreditedWithoutTheShop) {
    screens.Start();
    ShopBoard* shop = Open();
    screens.Click(shop->shopGoodsScroll->CellAt(1)->GetComponent<engine::Button>());
    DesktopScreens& store = DesktopHost::Instance().screens();
    screens.StepUntil([&] { return store.storeOpen(); });
    screens.layer->Back(true);
    screens.test.StepFrames(2);
    // The test proves its point only if the shop is really gone before the order is approved, so
    // it stops here if an instance remains.
    ASSERT_EQ(ShopBoard::Ins(), nullptr);
    screens.Click(store.approveButton());
    screens.StepUntil([] { return Utils::GetDiamonds() > 0; });
    // The credit and the event, with the price text in it, must both come about without the cell
    // that placed the order.
    EXPECT_EQ(Utils::GetDiamonds(), 1200);
    EXPECT_EQ(Count("商店界面钻石页签 |$ 1.99价格的钻石=1"), 1);
}

TEST_F(ShopBoardTest, ASkinBoughtWithExactlyItsPriceIsOwnedThenChosen) {
    screens.Start();
    // Exactly the price of the skin at index 3, so the purchase must succeed with nothing left
    // over.
    Utils::AddDiamond(1000);
    ShopBoard* shop = Open();
    shop->ballsTab->SetActive(true);
    screens.test.StepFrames(2);
    // Looked up anew on each use, so that a cell replaced by a refresh is not read through an old
    // pointer.
    auto cell = [&] { return shop->shopBallsScroll->CellAt(3)->GetComponent<ShopBallItem>(); };
    EXPECT_TRUE(cell()->prizeText->sceneObject()->activeSelf());
    // The first tap buys the skin without choosing it: the index in use is still 0. It takes the
    // second tap to put skin 3 into use.
    screens.Click(cell()->sceneObject()->GetComponent<engine::Button>());
    EXPECT_EQ(Utils::GetDiamonds(), 0);
    EXPECT_TRUE(Utils::CheckHaveBallIndex(3));
    EXPECT_EQ(Utils::GetUsingBallIndex(), 0);
    EXPECT_TRUE(cell()->alreadyGetText->sceneObject()->activeSelf());
    EXPECT_FALSE(cell()->prizeText->sceneObject()->activeSelf());
    EXPECT_EQ(screens.LastTip(), T("SHOPBALLITEM_ONSHOPBALLCLICK_1"));
    screens.Click(cell()->sceneObject()->GetComponent<engine::Button>());
    EXPECT_EQ(Utils::GetUsingBallIndex(), 3);
    EXPECT_TRUE(cell()->usingBG->activeSelf());
    EXPECT_EQ(screens.LastTip(), T("SHOPBALLITEM_ONSHOPBALLCLICK"));

    screens.Click(shop->shopBallsScroll->CellAt(4)->GetComponent<engine::Button>());  // 0 diamonds
    EXPECT_FALSE(Utils::CheckHaveBallIndex(4));
    EXPECT_EQ(screens.LastTip(), T("GAME_UTILS_USEDIAMOND"));
}

}  // namespace
