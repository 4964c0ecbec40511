#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "screens/guide/NativeAdsType.h"

// A placeholder over which the host shows its floating or native advert: asked for `waitTime`
// real seconds after it is enabled, hidden when it is disabled.
class ShowFloatNativeAds final : public engine::Behaviour {
public:
    ShowFloatNativeAds() = default;
    ShowFloatNativeAds(const ShowFloatNativeAds& other) : engine::Behaviour(other), waitTime(other.waitTime), type(other.type) {}

    engine::Ref<engine::RectTransform> rect;
    float waitTime = 0;  // real seconds
    NativeAdsType type = NativeAdsType::FloatAds;

    void OnEnable() override;
    void OnDisable() override;
    void ShowAds(engine::RectTransform* area);

    [[nodiscard]] bool isShown() const { return isShow; }

private:
    engine::Routine WaitThenShow();

    bool isShow = false;
};
