#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "game/play/BaseCell.h"

namespace Game {

// Adds its count of balls when touched: the "collision" callback, then the pickup is gone. Also
// collected when an effect hits it with no ball.
class AddBall : public BaseCell {
public:
    engine::Ref<engine::TextMesh> number;

    AddBall() = default;
    AddBall(const AddBall& other);


    [[nodiscard]] std::int32_t Count() const { return _count; }
    // Stores the count and shows "+" and the number.
    void SetCount(std::int32_t count);

    void BallHit(Ball* ball) override;

private:
    std::int32_t _count = 0;
};

// Gives one diamond when touched (or hit by an effect), then is gone.
class AddDiamond : public BaseCell {
public:
    void BallHit(Ball* ball) override;
};

// Row, column and diagonal pickups: every ball that passes triggers the effect again; an effect
// hitting them does nothing, so effects never chain. They stay until the turn ends.
class LineBreaker : public BaseCell {
public:
    void BallHit(Ball* ball) override {
        if (ball) RaiseCollision();
    }

protected:
    LineBreaker() = default;
    LineBreaker(const LineBreaker& other) = default;
};

class ClearRow : public LineBreaker {};
class ClearColumn : public LineBreaker {};
class XBreaker : public LineBreaker {};

}  // namespace Game
