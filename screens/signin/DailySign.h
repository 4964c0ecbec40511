#pragma once

#include <cstdint>

#include "engine/core/Routine.h"
#include "foundation/base/Singleton.h"
#include "foundation/json/JObject.h"
#include "screens/signin/DailyStatus.h"

// The seven-day sign-in series, stored enciphered ("LastSignTime", "SignDayNum"), with the
// rewards of the text asset "Config" ({"SignReward": {"1": amount, ..., "7": amount}}). Days are
// calendar days of the local clock, so a day of 23 or 25 hours (a daylight-saving change) counts
// as one. It opens the sign-in dialog one second after it is made when today is not signed yet.
class DailySign final : public foundation::Singleton<DailySign> {
public:
    static constexpr std::int64_t OneDay = 86400;

    DailySign() = default;
    DailySign(const DailySign& other) = default;

    void Awake() override;

    [[nodiscard]] std::int64_t LastSignTime() const { return _lastSignTime; }
    // Stores the time and counts one more signed day; both reach the prefs file at once.
    void SetLastSignTime(std::int64_t value);
    [[nodiscard]] std::int32_t DayNum() const { return _dayNum; }
    void SetDayNum(std::int32_t value);
    [[nodiscard]] DailyStatus Status() const;
    // Never signed, or last signed before today's local midnight.
    [[nodiscard]] bool CanSign() const;
    // The diamonds of a day (1 to 7); 0 when the table has none.
    [[nodiscard]] int GetReward(int dayNum) const;
    // After a full series, the first unsigned day starts it again.
    void CheckSign();

private:
    engine::Routine OpenWhenDue();

    std::int64_t _lastSignTime = 0;
    foundation::json::JObjectPtr _config;
    std::int32_t _dayNum = 0;
    foundation::json::JObjectPtr _signReward;
};
