#pragma once

#include <string>

#include "client/native/NativeModule.h"

// A named analytics event of the game; the screens trigger its static instances with a small
// parameter map, as a rule {control or topic: 1}. Ids from the fourth on end in one blank.
//
//   StatEvent::主界面.Trigger({{"商店按钮", 1}});
class StatEvent {
public:
    using Params = NativeModule::EventParams;

    explicit StatEvent(std::string id) : _id(std::move(id)) {}

    // Reports the event through the live client root's analytics module; nothing without one.
    void Trigger(const Params& param) const;
    [[nodiscard]] const std::string& id() const { return _id; }

    static const StatEvent 签到;
    static const StatEvent 主界面;
    static const StatEvent 签到界面;
    static const StatEvent 设置界面;
    static const StatEvent 普通关卡界面;
    static const StatEvent 普通关卡界面暂停界面;
    static const StatEvent 普通关卡过关界面;
    static const StatEvent 普通关卡复活弹窗;
    static const StatEvent 普通关卡失败界面;
    static const StatEvent 经典关卡界面;
    static const StatEvent 经典关卡界面暂停界面;
    static const StatEvent 经典关卡复活界面;
    static const StatEvent 经典关卡失败界面;
    static const StatEvent 百球关卡界面;
    static const StatEvent 百球关卡界面暂停界面;
    static const StatEvent 百球关卡失败界面;
    static const StatEvent 商店界面;
    static const StatEvent 商店界面钻石页签;
    static const StatEvent 商店界面弹球页签;
    static const StatEvent 每一关卡;
    static const StatEvent 每一关卡获得星数;
    static const StatEvent 钻石的数量统计;
    static const StatEvent 钻石的途径统计;
    static const StatEvent 重力模式界面暂停界面;
    static const StatEvent 重力模式复活界面;
    static const StatEvent 重力模式失败界面;
    static const StatEvent 重力模式界面;

private:
    std::string _id;
};
