/*
 * Counts a bomb down by single hits or by larger amounts; both paths end in GoOffOnce, which
 * raises the effect callback before the removal callback.
 */
#include "game/play/Bomb.h"

#include <algorithm>
#include <string>


Bomb::Bomb(const Bomb& other) : Game::BaseCell(other), number(other.number), _count(other._count) {}


void Bomb::SetCount(std::int32_t count) {
    _count = count;
    if (number) number->SetText(std::to_string(count));
}

void Bomb::BallHit(Game::Ball* ball) {
    (void)ball;
    SetCount(_count - 1);
    if (_count <= 0) GoOffOnce();
}

void Bomb::PropReduce(int value) {
    SetCount(std::max(0, _count - value));
    if (_count <= 0) GoOffOnce();
}

void Bomb::GoOffOnce() {
    if (isWaitingForBomb) return;
    // Set before the callbacks, so a hit they cause cannot set it off again.
    isWaitingForBomb = true;
    MarkFinished();
    RaiseCollision();
    RaiseDestroyed();
}
