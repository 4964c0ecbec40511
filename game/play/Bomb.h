#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "game/play/BaseCell.h"

// A numbered bomb: loses one per hit and goes off once at zero, however the zero was reached.
class Bomb : public Game::BaseCell {
public:
    engine::Ref<engine::TextMesh> number;
    bool isWaitingForBomb = false;

    Bomb() = default;
    Bomb(const Bomb& other);


    [[nodiscard]] std::int32_t Count() const { return _count; }
    void SetCount(std::int32_t count);

    void BallHit(Game::Ball* ball) override;
    void PropReduce(int value) override;

private:
    void GoOffOnce();

    std::int32_t _count = 0;
};
