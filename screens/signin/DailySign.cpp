/*
 * Keeps the last sign-in time and the number of signed days, loaded from the prefs in Awake and
 * written back by the setters. Awake resets a finished series before it starts the routine that
 * may open the dialog. Status and CanSign only compare the stored time with local midnights.
 */
#include "screens/signin/DailySign.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "foundation/json/NumberText.h"
#include "foundation/security/EncryptedPrefs.h"
#include "framework/resources/UResources.h"
#include "game/run/Utils.h"
#include "screens/signin/DailySignDialog.h"
#include "ui/widgets/TimeUtil.h"

using foundation::EncryptedPrefs;
using foundation::json::JObject;
using Game::Utils;

namespace {

std::string Key(std::string_view key) { return std::string(key); }

}  // namespace

void DailySign::Awake() {
    foundation::Singleton<DailySign>::Awake();
    _lastSignTime = EncryptedPrefs::GetLong(Key(Utils::LastSignTime), 0);
    _dayNum = EncryptedPrefs::GetInt(Key(Utils::SignDayNum), 0);
    const auto asset = framework::UResources::Load<engine::TextAsset>("Config");
    if (!asset) engine::Debug::LogError("DailySign: the text asset \"Config\" is missing; sign-ins give no diamonds");
    // A missing asset or a "SignReward" that is no object leads to an empty table, so GetReward
    // always has an object to look in.
    _config = JObject::OptParse(asset ? asset->text : "{}");
    const auto reward = (*_config)["SignReward"];
    _signReward = reward->IsObject() ? reward->OptObject() : JObject::Make();
    CheckSign();
    StartRoutine(OpenWhenDue());
}

engine::Routine DailySign::OpenWhenDue() {
    if (!CanSign()) co_return;
    co_await engine::WaitSeconds{1};
    DailySignDialog::Show();
}

void DailySign::SetLastSignTime(std::int64_t value) {
    _lastSignTime = value;
    EncryptedPrefs::SetLong(Key(Utils::LastSignTime), value);
    // SetDayNum does the Save for both values, so the time has to be set before it.
    SetDayNum(_dayNum + 1);
}

void DailySign::SetDayNum(std::int32_t value) {
    _dayNum = value;
    EncryptedPrefs::SetInt(Key(Utils::SignDayNum), value);
    engine::Prefs::Save();
}

DailyStatus DailySign::Status() const {
    if (_lastSignTime == 0) return DailyStatus::CanGet;
    const std::int64_t today = ui::TimeUtil::TodayStamp();
    if (_lastSignTime >= today) return DailyStatus::AlreadyGet;
    // today - 1 lies in yesterday whatever that day's length, so its midnight is yesterday's
    // start.
    if (_lastSignTime >= ui::TimeUtil::MidnightOf(today - 1)) return DailyStatus::CanGet;  // yesterday
    return DailyStatus::Break;
}

bool DailySign::CanSign() const { return _lastSignTime == 0 || _lastSignTime < ui::TimeUtil::TodayStamp(); }

int DailySign::GetReward(int dayNum) const {
    return (*_signReward)[foundation::json::number_text::IntegerText(dayNum)]->OptInt(0);
}

void DailySign::CheckSign() {
    // The count stays at 7 for the rest of the day that ended the series.
    if (_dayNum > 6 && CanSign()) SetDayNum(0);
}
