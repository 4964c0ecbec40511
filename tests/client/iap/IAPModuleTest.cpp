/*
 * Follows purchases from the product list through the store dialog to the diamonds credited.
 * Products come either from the catalogue shipped with the game or from the peer, which plays the
 * game-center service and also creates orders and marks them paid. A purchase or restore answers
 * through a callback with its goods, or with null when nothing was paid. The fixture credits these
 * goods as the shop would, while the module credits what the service reports, so several tests run
 * extra frames to show that one order is not credited twice.
 */
#include "client/iap/IAPModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "client/native/desktop/DesktopScreens.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "framework/localization/Localization.h"
#include "game/run/Utils.h"
#include "tests/client/ServicesFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using foundation::json::JArray;
using foundation::json::JArrayPtr;
using foundation::json::JObject;
using Game::Utils;

// Id 7 appears twice to test duplicates, and the order values 3, 1 and 2 differ from the order of
// the entries, so sorting shows. The payload becomes the goods of the product.
constexpr const char* kCatalogue = R"([
  {"id":7,"name":"pack","payload":[500],"info":{"name":"500 diamonds","type":0},"usPrice":0.99,"cnPrice":6,
   "order":3,"googlePlayID":"gem500"},
  {"id":8,"name":"ads","payload":[1001],"info":{"type":1},"usPrice":2.99,"cnPrice":18,"order":1,"googlePlayID":"noads"},
  {"id":7,"name":"again","payload":[1],"info":{},"usPrice":1,"cnPrice":1,"order":9},
  {"id":9,"name":"aim","payload":[1002],"info":{"type":1},"usPrice":1.99,"cnPrice":12,"order":2}
])";

// The goods a purchase or restore answered, or none; unset while no answer has come.
struct Goods {
    // Three states are needed: unset while waiting, "none" for a null answer, and the JSON text of
    // the goods.
    std::optional<std::string> text;
    IAPProduct::GoodsCallback Callback() {
        // The callback keeps a pointer to this object, so the object must live until the answer
        // has come.
        return [this](const JArrayPtr& goods) { text = goods ? goods->ToString() : "none"; };
    }
};

struct IAPModuleTest : ::testing::Test, ServicesFixture {
    // Restored here, before noAssets is destroyed, so that later tests find the shipped assets.
    ~IAPModuleTest() override { engine::Resources::SetAssetsRoot(assets); }

    // The game-center service's catalogue instead of the offline one shipped with the game.
    void StartOnline() {
        // The root must change before Start(), or the offline catalogue would be found first.
        engine::Resources::SetAssetsRoot(noAssets.Path());
        peer.SetCatalogue(kCatalogue);
        Start();
        // The catalogue arrives from the service after the start, and Product() throws for an id
        // not yet listed.
        StepUntil([&] { return !client->IAP->Products.empty(); });
    }
    IAPModule& iap() { return *client->IAP; }
    DesktopScreens& screens() { return DesktopHost::Instance().screens(); }
    std::shared_ptr<IAPProduct> Product(int id) { return iap().Products.at(id); }
    // The shop's part: credits the goods of a finished purchase.
    static void CreditAsTheShop(const Goods& goods) {
        int diamonds = 0;
        const JArrayPtr items = JArray::OptParse(goods.text.value_or("[]"));
        // Items that are not numbers count as 0, and an answer that has not come counts as an
        // empty list.
        for (const auto& item : *items) diamonds += item->OptInt(0);
        if (diamonds) Utils::AddDiamond(diamonds);
    }
    void Approve() {
        // The dialog opens some frames after the order is placed, so the button cannot be pressed
        // at once.
        StepUntil([&] { return screens().storeOpen(); });
        ASSERT_TRUE(screens().storeOpen());
        screens().approveButton()->Press();
    }

    const std::filesystem::path assets = engine::Resources::AssetsRoot();
    testing_support::TempDir noAssets;
};

TEST_F(IAPModuleTest, TheShippedOfflineCatalogueIsTheProductList) {
    // Recording starts before Start() so that the updatePrice call made during start-up is
    // counted.
    DesktopHost::Instance().StartRecordingCalls();
    Start(R"("TypeName": "desktop")");
    const auto list = iap().GetProductList();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0]->Name, "500 diamonds");
    EXPECT_EQ(list[0]->Goods->ToString(), "[500]");
    EXPECT_EQ(list[4]->Goods->ToString(), "[1001]");
    EXPECT_EQ(list[4]->Type, IAPProductType::NonConsumable);
    EXPECT_TRUE(list[0]->PayOrder->isOffine);
    // The pay type is the TypeName given to Start().
    EXPECT_EQ((*list[0]->OtherInfo)["payType"]->OptString(""), "desktop");
    EXPECT_EQ(std::ranges::count(DesktopHost::Instance().calls(), std::string("updatePrice")), 1);
}

TEST_F(IAPModuleTest, TheServicesCatalogueKeepsTheFirstOfARepeatedIdAndListsByOrder) {
    testing_support::LogCapture log;
    StartOnline();
    ASSERT_EQ(iap().Products.size(), 3u);
    EXPECT_EQ(Product(7)->Name, "500 diamonds");
    EXPECT_TRUE(log.Contains("IAP: product id 7 appears twice", engine::LogLevel::Error));
    std::vector<int> order;
    for (const auto& product : iap().GetProductList()) order.push_back(product->ID);
    // Sorted by order: 8 has 1, 9 has 2 and 7 has 3. The second entry for 7, with order 9, has
    // been dropped.
    EXPECT_EQ(order, (std::vector<int>{8, 9, 7}));
}

TEST_F(IAPModuleTest, PayResultsCreditTheSumOfTheirNumbers) {
    Start();
    struct Case {
        const char* results;
        int credited;
    };
    for (const Case& c : {Case{"[100,50]", 150}, Case{R"(["x",20])", 20}, Case{"[]", 0}}) {
        // Diamonds add up over the cases, so each is measured as a difference. In the second, "x"
        // counts as 0 and 20 is credited.
        const int before = Utils::GetDiamonds();
        iap().UpdateResults(JArray::Parse(c.results), false);
        EXPECT_EQ(Utils::GetDiamonds() - before, c.credited) << c.results;
    }
    // A missing result list must be accepted without a crash.
    iap().UpdateResults(nullptr, false);
}

TEST_F(IAPModuleTest, ThePriceTextIsTheStoresOwnElseTheLanguagesCurrency) {
    using framework::localization::LanguageEnum;
    using framework::localization::Localization;
    Start();
    const auto pack = Product(1);  // 0.99 dollars, 6 yuan
    Localization::Init(LanguageEnum::en);
    EXPECT_EQ(pack->LocalPrice(), "$0.99");
    Localization::Init(LanguageEnum::zh);
    EXPECT_EQ(pack->LocalPrice(), "￥6");
    // The notice maps store ids to finished price texts. Such a text is shown as it is, whatever
    // the language.
    DesktopHost::Instance().Raise("IAP.Update", R"({"brickfield.diamonds.500": "5,49 zł"})");
    EXPECT_EQ(pack->LocalPrice(), "5,49 zł");
    Localization::Init(LanguageEnum::en);
    EXPECT_EQ(pack->LocalPrice(), "5,49 zł");
    // Product 2 is not in the notice, so it still shows the catalogue price in the language's
    // currency.
    EXPECT_EQ(Product(2)->LocalPrice(), "$1.99");
    // The language is shared by the whole process and is set back for the next test.
    Localization::Init(LanguageEnum::unkonwn);
}

TEST_F(IAPModuleTest, StorePricesAccumulateInTheConfiguration) {
    Start();
    DesktopHost::Instance().Raise("IAP.Update", R"({"gem500": "4,99 €"})");
    DesktopHost::Instance().Raise("IAP.Update", R"({"noads": "9,99 €"})");
    const auto prices = (*client->Config)["IAPPrice"];
    // The second notice is merged with the first and does not replace it, so both prices are
    // there.
    EXPECT_EQ(prices->Count(), 2);
    EXPECT_EQ((*prices)["gem500"]->OptString(""), "4,99 €");
    EXPECT_EQ((*prices)["noads"]->OptString(""), "9,99 €");
}

TEST_F(IAPModuleTest, TheStoredFlagsAreReadAtTheReadyStep) {
    // The flags are written before Start(), because the module reads them while starting.
    engine::Prefs::SetInt(Utils::Is_Ad_Remove, 1);
    engine::Prefs::SetInt(Utils::PLAYER_UnLock_Level, 2);
    Start();
    EXPECT_TRUE(iap().isADRemoved);
    EXPECT_FALSE(iap().isSuperFocus);
    EXPECT_TRUE(iap().isPassFirstPlayer);  // "FIRST_PLAYER" 0, but a level was won
}

TEST_F(IAPModuleTest, AnOfflineDiamondPackBoughtInTheDesktopStoreCreditsOnce) {
    Start();
    Goods goods;
    Product(1)->Consumable(goods.Callback(), false);
    Approve();
    StepUntil([&] { return goods.text.has_value(); });
    EXPECT_EQ(goods.text, "[500]");
    // For an offline order the goods go to the callback, and it is the shop's part that credits
    // them.
    CreditAsTheShop(goods);
    test.StepFrames(5);  // the host's "IAP.Result" asks the service, which has nothing paid
    EXPECT_EQ(Utils::GetDiamonds(), 500);

    Goods cancelled;
    Product(1)->Consumable(cancelled.Callback(), false);
    StepUntil([&] { return screens().storeOpen(); });
    screens().cancelButton()->Press();
    StepUntil([&] { return cancelled.text.has_value(); });
    EXPECT_EQ(cancelled.text, "none");
}

TEST_F(IAPModuleTest, OnlyAnAnswerWithATrueStatusCountsAsPaid) {
    Start();
    // The three answers are a false status, an object without a status, and a text that is not
    // JSON. None may count as paid.
    for (const char* answer : {R"({"Status":false})", R"({"id":1})", "cancelled"}) {
        DesktopHost::Instance().Script("order", {.reply = answer});
        Goods goods;
        Product(1)->Consumable(goods.Callback(), false);
        StepUntil([&] { return goods.text.has_value(); });
        EXPECT_EQ(goods.text, "none") << answer;
        // Restoring goes through its own host function, so the same answer is scripted again for
        // it.
        DesktopHost::Instance().Script("restore", {.reply = answer});
        Goods restored;
        Product(101)->Restore(restored.Callback());
        StepUntil([&] { return restored.text.has_value(); });
        EXPECT_EQ(restored.text, "none") << answer;
    }
    // The same product now gets a true status, which shows that the refusals above came from the
    // answers.
    DesktopHost::Instance().Script("restore", {.reply = R"({"Status":true})"});
    Goods restored;
    Product(101)->Restore(restored.Callback());
    StepUntil([&] { return restored.text.has_value(); });
    EXPECT_EQ(restored.text, "[1001]");
}

TEST_F(IAPModuleTest, AConsumableCannotBeRestored) {
    Start();
    testing_support::LogCapture log;
    DesktopHost::Instance().StartRecordingCalls();
    Goods goods;
    Product(1)->Restore(goods.Callback());
    // No frame is run in between: the refusal is answered inside the call, and the host is not
    // asked.
    EXPECT_EQ(goods.text, "none");
    EXPECT_TRUE(log.Contains("This Product is Consumable, can not restore!"));
    EXPECT_TRUE(DesktopHost::Instance().calls().empty());
    Goods none;
    // A product without any data answers at once too, before the temporary is gone.
    IAPProduct().Consumable(none.Callback(), false);
    EXPECT_EQ(none.text, "none");
}

TEST_F(IAPModuleTest, AnOnlineOrderPaidAtTheServiceCreditsOnceWhicheverPathAsksFirst) {
    StartOnline();
    Goods goods;
    Product(7)->Consumable(goods.Callback(), false);
    Approve();  // the store dialog is open: the service has created the order
    ASSERT_EQ(peer.CreatedOrderIds().size(), 1u);
    // The store's own notice to the service, which the desktop store does not send itself.
    ASSERT_TRUE(peer.MarkPaid(peer.CreatedOrderIds()[0]));
    // The goods appear only after the service confirms the order as paid; the approval in the
    // dialog is not enough.
    StepUntil([&] { return goods.text.has_value(); });
    CreditAsTheShop(goods);
    test.StepFrames(5);
    // The credit may come from the shop's part or from the module. The wait ends at the first 500,
    // and the frames after it give a second credit time to show.
    StepUntil([&] { return Utils::GetDiamonds() >= 500; });
    test.StepFrames(5);
    EXPECT_EQ(Utils::GetDiamonds(), 500);

    // The ready step of a later start finds nothing left to credit.
    client->Destroy();
    // The old client needs a frame to go before Start() builds the next one against the same peer.
    test.StepFrames(1);
    Start();
    test.StepFrames(10);
    EXPECT_EQ(Utils::GetDiamonds(), 500);
}

TEST_F(IAPModuleTest, AnOrderPaidWhileTheGameWasAwayIsCreditedAtStartUp) {
    engine::Resources::SetAssetsRoot(noAssets.Path());
    peer.SetCatalogue(kCatalogue);
    Start();
    // Orders can be placed only once the service's catalogue has arrived.
    StepUntil([&] { return !client->IAP->Products.empty(); });
    Goods goods;
    Product(7)->Consumable(goods.Callback(), false);
    StepUntil([&] { return screens().storeOpen(); });
    screens().cancelButton()->Press();  // the game closed before the store answered
    StepUntil([&] { return goods.text.has_value(); });
    // The order is paid at the service after the purchase was given up here, so only the next
    // start can find it.
    ASSERT_TRUE(peer.MarkPaid(peer.CreatedOrderIds().at(0)));
    client->Destroy();
    test.StepFrames(1);

    Start();
    StepUntil([&] { return Utils::GetDiamonds() >= 500; });
    // More frames after the credit, to show that the total stays at 500 and does not reach 1000.
    test.StepFrames(5);
    EXPECT_EQ(Utils::GetDiamonds(), 500);
}

}  // namespace
