/*
 * Creates the game's named events and passes a triggered one on to the analytics module. An event
 * holds nothing but its id, and Trigger looks up the client root at the moment of the call, so the
 * events can be built during static initialisation, before a client exists.
 */
#include "client/analytics/StatEvent.h"

#include "client/Client.h"
#include "client/analytics/AnalytcsModule.h"

const StatEvent StatEvent::签到{"签到"};
const StatEvent StatEvent::主界面{"主界面"};
const StatEvent StatEvent::签到界面{"签到界面"};
// The closing blank belongs to the id that is sent; trimming it would report the event under
// another id.
const StatEvent StatEvent::设置界面{"设置界面 "};
const StatEvent StatEvent::普通关卡界面{"普通关卡界面 "};
const StatEvent StatEvent::普通关卡界面暂停界面{"普通关卡界面暂停界面 "};
const StatEvent StatEvent::普通关卡过关界面{"普通关卡过关界面 "};
const StatEvent StatEvent::普通关卡复活弹窗{"普通关卡复活弹窗 "};
const StatEvent StatEvent::普通关卡失败界面{"普通关卡失败界面 "};
const StatEvent StatEvent::经典关卡界面{"经典关卡界面 "};
const StatEvent StatEvent::经典关卡界面暂停界面{"经典关卡界面暂停界面 "};
const StatEvent StatEvent::经典关卡复活界面{"经典关卡复活界面 "};
const StatEvent StatEvent::经典关卡失败界面{"经典关卡失败界面 "};
const StatEvent StatEvent::百球关卡界面{"百球关卡界面 "};
const StatEvent StatEvent::百球关卡界面暂停界面{"百球关卡界面暂停界面 "};
const StatEvent StatEvent::百球关卡失败界面{"百球关卡失败界面 "};
const StatEvent StatEvent::商店界面{"商店界面 "};
const StatEvent StatEvent::商店界面钻石页签{"商店界面钻石页签 "};
const StatEvent StatEvent::商店界面弹球页签{"商店界面弹球页签 "};
const StatEvent StatEvent::每一关卡{"每一关卡 "};
const StatEvent StatEvent::每一关卡获得星数{"每一关卡获得星数 "};
const StatEvent StatEvent::钻石的数量统计{"钻石的数量统计 "};
const StatEvent StatEvent::钻石的途径统计{"钻石的途径统计 "};
const StatEvent StatEvent::重力模式界面暂停界面{"重力模式界面暂停界面 "};
const StatEvent StatEvent::重力模式复活界面{"重力模式复活界面 "};
const StatEvent StatEvent::重力模式失败界面{"重力模式失败界面 "};
const StatEvent StatEvent::重力模式界面{"重力模式界面 "};

void StatEvent::Trigger(const Params& param) const {
    Client* client = Client::Ins();
    // Label and platform go out empty: Event drops the label and hands the empty platform to the
    // host.
    if (client && client->Analytcs) client->Analytcs->Event(_id, "", param, "");
}
