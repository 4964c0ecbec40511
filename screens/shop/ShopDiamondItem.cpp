/*
 * Fills a diamond pack's cell from its product and turns a tap on it into a purchase. Awake binds
 * the tap once, and UpdateCell swaps the product that OnClick will buy, so a cell can be filled
 * again without a second binding. The answer to a purchase is credited through Utils, not through
 * the cell.
 */
#include "screens/shop/ShopDiamondItem.h"

#include <string>

#include "client/analytics/StatEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderResources.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "foundation/json/NumberText.h"
#include "framework/localization/LString.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/run/Utils.h"
#include "screens/shop/ShopBoard.h"
#include "ui/widgets/CommonTip.h"

using foundation::json::JArrayPtr;
using Game::Utils;

void ShopDiamondItem::Awake() {
    auto* button = sceneObject()->GetComponent<engine::Button>();
    if (!button) return;
    // The listener holds a Ref and resolves it at each tap, so a tap on a cell that is gone does
    // nothing.
    const engine::Ref<ShopDiamondItem> self = this;
    button->AddClickListener([self] {
        if (ShopDiamondItem* item = self.Get()) item->OnClick();
    });
}

void ShopDiamondItem::UpdateCell(const std::shared_ptr<IAPProduct>& data) {
    product = data;
    if (!product) return;
    // The cell shows the first entry alone, while a purchase credits the sum of all entries;
    // missing or empty goods show "x0".
    diamonds = product->Goods && product->Goods->Count() > 0 ? (*product->Goods)[0]->OptInt(0) : 0;
    if (icon) {
        const auto atlas = engine::Resources::Load<engine::SpriteAtlas>("IAPImage");
        icon->SetSprite(atlas ? atlas->GetSprite(product->ImgName) : nullptr);
        icon->SetNativeSize();
    }
    if (goodsCount) goodsCount->SetText("x" + foundation::json::number_text::IntegerText(diamonds));
    if (prize) ShopBoard::SetPrice(*prize, *product);
}

// The answer may come after the shop (and this cell) is gone: it uses only what was read at the tap.
void ShopDiamondItem::OnClick() {
    if (!product) return;
    const std::string price = prize ? prize->text() : ShopBoard::PriceText(*product);
    product->Consumable(
        [price](const JArrayPtr& goods) {
            using framework::localization::LocalizedUtil;
            using framework::localization::LString;
            if (!goods || goods->Count() == 0) {
                ui::CommonTip::Show(LocalizedUtil::T(LString::SHOPDIAMONDITEM_ONCLICK));
                return;
            }
            // Goods of 60 and 10 send two statistics and two events, but make one credit of 70.
            int credit = 0;
            for (const auto& entry : *goods) {
                const int value = entry->OptInt(0);
                credit += value;
                Utils::DiamondStatistics("获得", "商店购买", value);
                StatEvent::商店界面钻石页签.Trigger({{price + "价格的钻石", 1}});
            }
            Utils::AddDiamond(credit, engine::Vector3{});
        },
        false);
}
