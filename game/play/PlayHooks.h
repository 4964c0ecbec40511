#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {
class Sprite;
}

namespace Game {

class Cell;

// Calls from the cells, balls, launcher and touch input into parts of the game that live
// elsewhere: the progress store, the purchase flags, play-scene effects, the beginner guide, the
// effects audio channel and the playfield manager's hammer. Each hook logs (or answers a neutral
// value) until its owner sets it; tests set them to record.
struct PlayHooks {
    // The cell-explosion effect at a world position.
    static inline std::function<void(engine::Vector3)> CellExplosion;
    // Diamond record: kind ("获得" / "消耗"), reason, amount.
    static inline std::function<void(std::string_view, std::string_view, int)> DiamondStatistics;
    // The current mode's screen event with {key: 1}.
    static inline std::function<void(std::string_view)> DifferentModleStatics;
    // Purchase flags: the first-play guide is passed (default true), super aim is owned (default false).
    static inline std::function<bool()> IsPassFirstPlayer;
    static inline std::function<bool()> IsSuperFocus;
    // Opens the second beginner guide.
    static inline std::function<void()> ShowBeginnerGuide2;
    // The selected ball skin's sprite (from the atlas "Balls"); none keeps the template's sprite.
    static inline std::function<std::shared_ptr<engine::Sprite>()> BallSkin;
    // Plays a clip path on the effects channel; unset, the clip plays on a source of the play code.
    static inline std::function<void(const std::string&)> PlaySfx;
    // The playfield manager's hammer mode, and its blow on a numbered brick.
    static inline std::function<bool()> IsUsingHammer;
    static inline std::function<void(Cell&)> HammerCell;

    // The hooks called with their fallbacks.
    static void CallCellExplosion(engine::Vector3 position);
    static void CallDiamondStatistics(std::string_view kind, std::string_view reason, int amount);
    static void CallDifferentModleStatics(std::string_view key);
    [[nodiscard]] static bool PassFirstPlayer();
    [[nodiscard]] static bool SuperFocus();
    static void CallShowBeginnerGuide2();
    [[nodiscard]] static std::shared_ptr<engine::Sprite> CallBallSkin();
    static void CallPlaySfx(const std::string& clipPath);
    [[nodiscard]] static bool UsingHammer();
    static void CallHammerCell(Cell& cell);

    // Drops every hook (a test's clean-up).
    static void Reset();
};

}  // namespace Game
