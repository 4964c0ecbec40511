#pragma once

#include <string_view>

namespace Game {

// The game's fixed tuning table.
struct Constants {
    // Tags of scene objects.
    static constexpr std::string_view BALL_TAG = "Ball";
    static constexpr std::string_view DropBall_TAG = "DropBall";
    static constexpr std::string_view FLOOR_TAG = "Floor";
    static constexpr std::string_view Wall_TAG = "Wall";
    static constexpr std::string_view HITABLE_TAG = "Hitable";
    static constexpr std::string_view PICKABLE_TAG = "Pickable";

    static constexpr int Max_Level = 400;       // last numbered level of Level mode (levels 1 to 400)
    static constexpr int Hundred_Level = 440;   // Hundred draws from Max_Level + 1 up to, not including, this
    static constexpr int Revival_Cost = 100;    // diamonds
    static constexpr int ClassicUpScore = 400;  // span of one reward cycle of the Classic cumulative score
    static constexpr int GravityUpScore = 400;
    static constexpr int HundredUpScore = 200000;
    static constexpr int LevelUpStars = 16;      // span of one reward cycle of the cumulative level stars
    static constexpr int VideoGetDiamond = 100;  // diamonds for a finished rewarded video
    static constexpr int HammerPropCost = 100;
    static constexpr int ClearRowPropCost = 100;
    static constexpr int EarthQuickPropCost = 100;
    static constexpr int ClassicStartBalls = 1;
    static constexpr int GravityStartBalls = 1;
    static constexpr int ClassicModleUnlock = 6;  // unlocked level at which the mode opens
    static constexpr int HundredModleUnlock = 16;
    static constexpr int GravityModleUnlock = 21;
    static constexpr float GravityBrickScale = 0.8f;  // extra scale of Gravity bricks
    static constexpr float GravityPlayyerY = 3.67f;  // launcher height in Gravity at the design aspect 0.5625
};

}  // namespace Game
