#pragma once

#include "engine/core/Behaviour.h"

enum class NetBtnType { Feedback = 0, CDKey = 1, SNS = 2 };

// A service button (feedback, redeem code, social network) that is shown exactly while the
// configuration's switch for it is on, following configuration changes.
class NetControlBtn final : public engine::Behaviour {
public:
    NetControlBtn() = default;
    NetControlBtn(const NetControlBtn& other) = default;

    NetBtnType btnType = NetBtnType::Feedback;

    [[nodiscard]] static bool GetConfigByType(NetBtnType type);
    void OnConfigChange();

    // Follows the configuration from the first frame on.
    void Start() override;
    void OnDestroy() override;
};
