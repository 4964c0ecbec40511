/*
 * Keeps player progress as integers in Prefs and wraps adverts, toasts and analytics for the
 * screens. Currency changes are stored and saved first and then announced through EventManager, so
 * a listener that reads the store finds the new total. Best scores, running totals and owned skins
 * are saved at once too, while level stars, the unlocked level and the theme are only set. The
 * advert methods tell AudioManager when an advert starts and ends, around the caller's own
 * callbacks.
 */
#include "game/run/Utils.h"

#include <algorithm>
#include <any>
#include <string>

#include "client/Client.h"
#include "client/ads/AdsModule.h"
#include "client/analytics/StatEvent.h"
#include "engine/prefs/Prefs.h"
#include "foundation/json/NumberText.h"
#include "framework/localization/LString.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/core/Constants.h"
#include "game/core/EventManager.h"
#include "game/core/GameModel.h"
#include "game/core/ClientCalls.h"
#include "ui/audio/AudioManager.h"

namespace Game {
namespace {

using engine::Prefs;

std::string Decimal(int value) { return foundation::json::number_text::IntegerText(value); }

// Builds one key per level or skin: "Level_Star" with 12 gives "Level_Star12".
std::string KeyWithNumber(std::string_view key, int number) { return std::string(key) + Decimal(number); }

using framework::localization::LocalizedUtil;
using framework::localization::LString;

void Tip(std::string_view key) { ClientCalls::CallShowTip(LocalizedUtil::T(key)); }

// Null when there is no client or the client has no advert module, so callers check the result.
AdsModule* Ads() {
    Client* client = Client::Ins();
    return client ? client->Ads : nullptr;
}

// An equal or lower score writes nothing. A missing key reads as 0, so a first score of 0 is not
// stored either.
void SaveBest(std::string_view key, int score) {
    if (score > Prefs::GetInt(key, 0)) {
        Prefs::SetInt(key, score);
        Prefs::Save();
    }
}

// Does no balance check, so a negative `add` is taken off as it is; UseDiamond compares the
// balance before it pays.
int StoreDiamonds(int add) {
    const int total = Prefs::GetInt(Utils::PLAYER_PREFS_Diamonds, 0) + add;
    Prefs::SetInt(Utils::PLAYER_PREFS_Diamonds, total);
    Prefs::Save();
    return total;
}

}  // namespace

void Utils::SetAndSave(std::string_view key, int value) {
    Prefs::SetInt(key, value);
    Prefs::Save();
}

// Whatever exceeds the span is dropped, not carried over: with a span of 100, a stored 90 plus 15
// gives 105 and stores 0, not 5. Reaching the span exactly also stores 0.
void Utils::AddToCycle(std::string_view key, int add, int span) {
    const int sum = Prefs::GetInt(key, 0) + add;
    SetAndSave(key, sum >= span ? 0 : sum);
}

int Utils::GetCoins() { return Prefs::GetInt(PLAYER_PREFS_COIN, 0); }

void Utils::AddCoins(int add) {
    const int total = GetCoins() + add;
    SetAndSave(PLAYER_PREFS_COIN, total);
    EventManager::EventPlayerCoinChanged.Trigger({total});
}

int Utils::GetDiamonds() { return Prefs::GetInt(PLAYER_PREFS_Diamonds, 0); }

void Utils::AddDiamond(int add) {
    const int total = StoreDiamonds(add);
    EventManager::EventPlayerDiamondChanged.Trigger({total});
}

void Utils::AddDiamond(int add, engine::Vector3 tweenStart) {
    const int total = StoreDiamonds(add);
    ClientCalls::CallShowTip(LocalizedUtil::T(LString::GAME_UTILS_ADDCOINS, {add}));
    EventManager::EventPlayerDiamondChanged.Trigger({total, tweenStart});
}

// A balance equal to the cost is enough: 50 diamonds pay a cost of 50 and leave 0. The payment is
// saved before `action` runs, and an empty `action` still pays.
void Utils::UseDiamond(int cost, const std::function<void()>& action) {
    if (GetDiamonds() < cost) {
        Tip(LString::GAME_UTILS_USEDIAMOND);
        return;
    }
    AddDiamond(-cost);
    if (action) action();
}

int Utils::GetBestScore() { return Prefs::GetInt(PLAYER_PREFS_BEST_SCORE, 0); }
int Utils::GetBestGravityScore() { return Prefs::GetInt(PLAYER_PREFS_GRACITY_BEST_SCORE, 0); }
int Utils::GetBestHundredScore() { return Prefs::GetInt(PLAYER_PREFS_HUNDRED_BEST_SCORE, 0); }
void Utils::SetBestScore(int score) { SaveBest(PLAYER_PREFS_BEST_SCORE, score); }
void Utils::SetBestGravityScore(int score) { SaveBest(PLAYER_PREFS_GRACITY_BEST_SCORE, score); }
void Utils::SetBestHundredScore(int score) { SaveBest(PLAYER_PREFS_HUNDRED_BEST_SCORE, score); }

int Utils::GetClassicTotalScore() { return Prefs::GetInt(Classic_Total_Score, 0); }
int Utils::GetGravityTotalScore() { return Prefs::GetInt(Gravity_Total_Score, 0); }
int Utils::GetHundredcTotalScore() { return Prefs::GetInt(Hundred_Total_Score, 0); }
void Utils::SetClassicTotalScore(int score) { AddToCycle(Classic_Total_Score, score, Constants::ClassicUpScore); }
void Utils::SetGravityTotalScore(int score) { AddToCycle(Gravity_Total_Score, score, Constants::GravityUpScore); }
void Utils::SetHundredTotalScore(int score) { AddToCycle(Hundred_Total_Score, score, Constants::HundredUpScore); }

int Utils::GetLevelTotalStar() { return Prefs::GetInt(Level_Total_Star, 0); }
void Utils::SetLevelTotalStar(int stars) { AddToCycle(Level_Total_Star, stars, Constants::LevelUpStars); }

int Utils::GetLevelStars(int level) { return Prefs::GetInt(KeyWithNumber(Level_Star, level), 0); }

// Written with the frame's end flush, like every write without an explicit save.
void Utils::SetLevelStars(int level, int count) {
    // Replaces the stored count even when the new one is lower, so a caller that wants to keep the
    // best result must compare first.
    Prefs::SetInt(KeyWithNumber(Level_Star, level), std::clamp(count, 0, 3));
}

// Defaults to 1, so a new player starts with the first level open.
int Utils::GetUnLockLevel() { return Prefs::GetInt(PLAYER_UnLock_Level, 1); }

// Goes up by one level per call, so no threshold can be skipped, and each toast shows only on the
// call that lands exactly on its level.
void Utils::UpUnLockLevel() {
    const int level = GetUnLockLevel() + 1;
    Prefs::SetInt(PLAYER_UnLock_Level, level);
    if (level == Constants::ClassicModleUnlock) Tip(LString::GAME_UTILS_UPUNLOCKLEVEL);
    if (level == Constants::HundredModleUnlock) Tip(LString::GAME_UTILS_UPUNLOCKLEVEL_1);
}

int Utils::GetUsingBallIndex() { return Prefs::GetInt(USing_BALLS, 0); }
void Utils::SetUsingBallIndex(int index) { SetAndSave(USing_BALLS, index); }
// Skin 0 counts as owned without any stored entry.
bool Utils::CheckHaveBallIndex(int index) { return index == 0 || Prefs::GetInt(KeyWithNumber(Get_BALLS, index), 0) > 0; }
void Utils::SetHaveBallIndex(int index) { SetAndSave(KeyWithNumber(Get_BALLS, index), 1); }

// The stored value is inverted, 0 for dark and 1 for light, which makes dark the theme when
// nothing has been stored.
bool Utils::GetGameTheme() { return Prefs::GetInt(GAME_THEME, 0) <= 0; }

void Utils::SetGameTheme(bool isDark) {
    Prefs::SetInt(GAME_THEME, isDark ? 0 : 1);
    EventManager::EventThemeChanged.Trigger({isDark});
}

// When no video is ready, only a toast is shown and neither callback runs. The lambdas copy the
// callbacks, because references to the parameters would dangle if the advert module called back
// after this method returned.
void Utils::ShowVideo(const std::function<void()>& finishCb, const std::function<void()>& startCb) {
    AdsModule* ads = Ads();
    if (!ads || !ads->IsVideoReady("")) {
        Tip(LString::GAME_UTILS_USEDIAMOND_2);
        return;
    }
    ads->ShowVideo(
        "",
        [startCb](const foundation::json::JObjectPtr&) {
            if (ui::AudioManager* audio = ui::AudioManager::Ins()) audio->VideoPlayStart();
            if (startCb) startCb();
        },
        [finishCb](const foundation::json::JObjectPtr& reply) {
            // Comes before the watched check, so the audio is told of the end of a video that was
            // broken off as well.
            if (ui::AudioManager* audio = ui::AudioManager::Ins()) audio->VideoPlayCancel();
            // A null reply, or a Status that yields no bool, counts as not watched and gives no
            // reward.
            const bool watched = reply && (*reply)["Status"]->GetBool().value_or(false);
            if (!watched) {
                Tip(LString::GAME_UTILS_USEDIAMOND_1);
                return;
            }
            if (finishCb) finishCb();
        });
}

// The placement's counter is consulted before the advert module is looked up. If either check
// fails, neither callback runs, so a caller must not depend on `finishCb` to carry on. Unlike
// ShowVideo, the end callback ignores the reply.
void Utils::ShowInter(std::string_view placement, const std::function<void()>& startCb,
                      const std::function<void()>& finishCb) {
    if (!AdsModule::SetChannelAdCount(placement)) return;
    AdsModule* ads = Ads();
    if (!ads) return;
    ads->ShowInter(
        std::string(placement),
        [startCb](const foundation::json::JObjectPtr&) {
            if (ui::AudioManager* audio = ui::AudioManager::Ins()) audio->VideoPlayStart();
            if (startCb) startCb();
        },
        [finishCb](const foundation::json::JObjectPtr&) {
            if (ui::AudioManager* audio = ui::AudioManager::Ins()) audio->VideoPlayCancel();
            if (finishCb) finishCb();
        });
}

// Sends nothing without a model or in a mode that has no case here.
void Utils::DifferentModleStatics(std::string_view key) {
    const GameModel* model = GameModel::Ins();
    if (!model) return;
    const StatEvent* event = nullptr;
    switch (model->GameType()) {
        case ::GameType::Classic: event = &StatEvent::经典关卡界面; break;
        case ::GameType::Level: event = &StatEvent::普通关卡界面; break;
        case ::GameType::Hundred: event = &StatEvent::百球关卡界面; break;
        case ::GameType::Gravity: event = &StatEvent::重力模式界面; break;
        default: return;
    }
    event->Trigger({{std::string(key), 1}});
}

// With key1 "a", key2 "b" and num 5, the first event carries {a: 5} and the second {a: "b5钻石"}.
void Utils::DiamondStatistics(std::string_view key1, std::string_view key2, int num) {
    StatEvent::钻石的数量统计.Trigger({{std::string(key1), num}});
    StatEvent::钻石的途径统计.Trigger({{std::string(key1), std::string(key2) + Decimal(num) + "钻石"}});
}

}  // namespace Game
