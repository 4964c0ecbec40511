/*
 * Lets each pickup be collected once: a hit marks it finished, raises the collision callback and
 * then destroys the object, whether or not a ball caused it.
 */
#include "game/play/Pickups.h"

#include <string>

#include "engine/core/Objects.h"
#include "game/run/Utils.h"

namespace Game {

AddBall::AddBall(const AddBall& other) : BaseCell(other), number(other.number), _count(other._count) {}


void AddBall::SetCount(std::int32_t count) {
    _count = count;
    if (number) number->SetText("+" + std::to_string(count));
}

void AddBall::BallHit(Ball* ball) {
    (void)ball;
    if (isFinished()) return;
    // Marked before the callback, so a further hit during it is ignored.
    MarkFinished();
    RaiseCollision();
    engine::Destroy(sceneObject());
}

void AddDiamond::BallHit(Ball* ball) {
    (void)ball;
    if (isFinished()) return;
    MarkFinished();
    RaiseCollision();
    Utils::DiamondStatistics("获得", "关卡中球撞下来的钻石", 1);
    engine::Destroy(sceneObject());
}

}  // namespace Game
