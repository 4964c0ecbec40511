#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/shop/BallInfo.h"

// A ball skin's cell of the shop's second tab: bought for its price, chosen once owned.
class ShopBallItem final : public engine::Behaviour {
public:
    ShopBallItem() = default;
    ShopBallItem(const ShopBallItem& other) = default;

    engine::Ref<engine::SceneObject> usingBG;
    engine::Ref<engine::Image> ballImg;
    engine::Ref<engine::Text> prizeText;
    engine::Ref<engine::Text> alreadyGetText;
    BallInfo info;

    void Awake() override;
    void UpdateCell(const BallInfo& data);
    void OnShopBallClick();
};
