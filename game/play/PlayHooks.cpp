#include "game/play/PlayHooks.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"

namespace Game {

void PlayHooks::CallCellExplosion(engine::Vector3 position) {
    if (CellExplosion) CellExplosion(position);
}

void PlayHooks::CallDiamondStatistics(std::string_view kind, std::string_view reason, int amount) {
    if (DiamondStatistics) {
        DiamondStatistics(kind, reason, amount);
        return;
    }
    engine::Debug::Log("Diamond record: " + std::string(kind) + " " + std::string(reason) + " " +
                       std::to_string(amount));
}

void PlayHooks::CallDifferentModleStatics(std::string_view key) {
    if (DifferentModleStatics) {
        DifferentModleStatics(key);
        return;
    }
    engine::Debug::Log("Mode statistic: " + std::string(key));
}

bool PlayHooks::PassFirstPlayer() { return IsPassFirstPlayer ? IsPassFirstPlayer() : true; }

bool PlayHooks::SuperFocus() { return IsSuperFocus ? IsSuperFocus() : false; }

void PlayHooks::CallShowBeginnerGuide2() {
    if (ShowBeginnerGuide2) {
        ShowBeginnerGuide2();
        return;
    }
    engine::Debug::Log("Beginner guide 2 is not available");
}

std::shared_ptr<engine::Sprite> PlayHooks::CallBallSkin() { return BallSkin ? BallSkin() : nullptr; }

void PlayHooks::CallPlaySfx(const std::string& clipPath) {
    if (PlaySfx) PlaySfx(clipPath);
}

bool PlayHooks::UsingHammer() { return IsUsingHammer ? IsUsingHammer() : false; }

void PlayHooks::CallHammerCell(Cell& cell) {
    if (HammerCell) HammerCell(cell);
}

void PlayHooks::Reset() {
    CellExplosion = nullptr;
    DiamondStatistics = nullptr;
    DifferentModleStatics = nullptr;
    IsPassFirstPlayer = nullptr;
    IsSuperFocus = nullptr;
    ShowBeginnerGuide2 = nullptr;
    BallSkin = nullptr;
    PlaySfx = nullptr;
    IsUsingHammer = nullptr;
    HammerCell = nullptr;
}

}  // namespace Game
