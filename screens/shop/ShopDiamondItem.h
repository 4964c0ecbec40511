#pragma once

#include <cstdint>
#include <memory>

#include "client/iap/IAPProduct.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A diamond pack's cell of the shop's goods list.
class ShopDiamondItem final : public engine::Behaviour {
public:
    ShopDiamondItem() = default;
    ShopDiamondItem(const ShopDiamondItem& other) = default;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> goodsCount;
    engine::Ref<engine::Text> prize;
    std::int32_t diamonds = 0;  // the first goods entry
    std::shared_ptr<IAPProduct> product;

    void Awake() override;
    // Shows the pack: its picture of the "IAPImage" atlas, "x" and its diamonds, its price.
    void UpdateCell(const std::shared_ptr<IAPProduct>& data);
    // Buys the pack; the paid goods are credited even when the shop has closed meanwhile.
    void OnClick();
};
