#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

namespace Game {

// The player's progress store over the plain stored preferences (integers, not enciphered), with
// the reward helpers every screen uses: paying and crediting diamonds, rewarded videos and
// interstitials through the advert module, and the analytics reports of the game's buttons.
// Every write reaches the preferences file by the end of its frame; the operations that save write
// it at once. Main thread only.
class Utils {
public:
    Utils() = delete;

    // Stored keys.
    static constexpr std::string_view PLAYER_PREFS_COIN = "COINS";
    static constexpr std::string_view PLAYER_PREFS_Diamonds = "DIAMONDS";
    static constexpr std::string_view PLAYER_PREFS_BEST_SCORE = "BEST_SCORE";
    static constexpr std::string_view PLAYER_PREFS_GRACITY_BEST_SCORE = "BEST_GRAVITY_SCORE";
    static constexpr std::string_view PLAYER_PREFS_HUNDRED_BEST_SCORE = "BEST_HUNDRED_SCORE";
    static constexpr std::string_view PLAYER_UnLock_Level = "PLAYER_UnLock_Level";
    static constexpr std::string_view HAS_RESTORE = "HAS_RESTORE";
    static constexpr std::string_view Level_Star = "Level_Star";  // followed by the level number
    static constexpr std::string_view LastSignTime = "LastSignTime";
    static constexpr std::string_view SignDayNum = "SignDayNum";
    static constexpr std::string_view Is_Ad_Remove = "Is_Ad_Remove";
    static constexpr std::string_view Is_Super_Focus = "Is_Super_Focus";
    static constexpr std::string_view FIRST_PLAYE = "FIRST_PLAYER";
    static constexpr std::string_view Classic_Total_Score = "Classic_Total_Score";
    static constexpr std::string_view Hundred_Total_Score = "Hundred_Total_Score";
    static constexpr std::string_view Gravity_Total_Score = "Gravity_Total_Score";
    static constexpr std::string_view Level_Total_Star = "LevelTotalStar";
    static constexpr std::string_view USing_BALLS = "USing_BALLS";
    static constexpr std::string_view Get_BALLS = "Get_BALLS";  // followed by the skin index
    static constexpr std::string_view GAME_THEME = "GAME_THEME";

    // The interstitial placement of a lost run.
    static constexpr std::string_view InterAD_Over = "Over";

    // Currencies.
    [[nodiscard]] static int GetCoins();
    static void AddCoins(int add);
    [[nodiscard]] static int GetDiamonds();
    // A negative `add` pays. Raises EventPlayerDiamondChanged with the new total.
    static void AddDiamond(int add);
    // The same with the toast of the credited amount and the world point the diamonds fly in from.
    static void AddDiamond(int add, engine::Vector3 tweenStart);
    // Pays `cost` and runs `action`; with fewer diamonds only the not-enough toast.
    static void UseDiamond(int cost, const std::function<void()>& action);

    // Scores, stars and levels.
    [[nodiscard]] static int GetBestScore();
    [[nodiscard]] static int GetBestGravityScore();
    [[nodiscard]] static int GetBestHundredScore();
    static void SetBestScore(int score);
    static void SetBestGravityScore(int score);
    static void SetBestHundredScore(int score);
    [[nodiscard]] static int GetClassicTotalScore();
    [[nodiscard]] static int GetGravityTotalScore();
    [[nodiscard]] static int GetHundredcTotalScore();
    // Add `score` to the running total; a total that reaches the mode's reward span starts at 0.
    static void SetClassicTotalScore(int score);
    static void SetGravityTotalScore(int score);
    static void SetHundredTotalScore(int score);
    [[nodiscard]] static int GetLevelTotalStar();
    static void SetLevelTotalStar(int stars);
    [[nodiscard]] static int GetLevelStars(int level);
    // Stores `count` clamped to 0..3.
    static void SetLevelStars(int level, int count);
    [[nodiscard]] static int GetUnLockLevel();
    static void UpUnLockLevel();

    // Skins and theme.
    [[nodiscard]] static int GetUsingBallIndex();
    static void SetUsingBallIndex(int index);
    [[nodiscard]] static bool CheckHaveBallIndex(int index);
    static void SetHaveBallIndex(int index);
    // True for the dark theme.
    [[nodiscard]] static bool GetGameTheme();
    static void SetGameTheme(bool isDark);

    // Adverts and analytics.
    // Plays a rewarded video; `finishCb` runs only when it was watched to its end.
    static void ShowVideo(const std::function<void()>& finishCb, const std::function<void()>& startCb = {});
    // An interstitial, when the placement's counter lets one through.
    static void ShowInter(std::string_view placement, const std::function<void()>& startCb = {},
                          const std::function<void()>& finishCb = {});
    // The current mode's screen event with {key: 1}.
    static void DifferentModleStatics(std::string_view key);
    // The diamond records: {key1: num} and {key1: key2 + num + "钻石"}.
    static void DiamondStatistics(std::string_view key1, std::string_view key2, int num);

private:
    static void SetAndSave(std::string_view key, int value);
    static void AddToCycle(std::string_view key, int add, int span);
};

}  // namespace Game
