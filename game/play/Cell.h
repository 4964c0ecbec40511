#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/play/BaseCell.h"

namespace Game {

// A numbered brick: every hit lowers its number by one, shows it, colours the sprite from the
// ramp and pulses the sprite; at zero it breaks.
class Cell : public BaseCell {
public:
    static constexpr float kHitPulseAmplitude = 0.2f;
    static constexpr float kHitPulseTime = 0.1f;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::TextMesh> number;

    Cell() = default;
    Cell(const Cell& other);

    void Awake() override;

    [[nodiscard]] std::int32_t Count() const { return _count; }
    // Stores the count and shows it.
    void SetCount(std::int32_t count);
    // Shows a number without changing the count.
    void ShowNumber(std::int32_t shown);

    [[nodiscard]] engine::Color Color() const;
    void SetColor(const engine::Color& color);

    // Entry count / colorStep of the ramp, clamped to its first and last entry.
    [[nodiscard]] engine::Color GetColorFromCount(std::int32_t count) const;
    void SetColors(std::vector<engine::Color> colors, std::int32_t colorStep);

    void BallHit(Ball* ball) override;
    void PropReduce(int value) override;

    // The hit pulse: the sprite shrinks by `amplitude` within time / 2 and grows back within the next.
    engine::Routine DOPunchScaleCoroutine(float amplitude, float time);

    [[nodiscard]] engine::Vector3 startScale() const { return startScale_; }

private:
    void Refresh();
    void Break();

    engine::Vector3 startScale_ = engine::Vector3::One();
    std::int32_t _count = 0;
    std::int32_t colorStep = 10;
    std::vector<engine::Color> colors;
};

}  // namespace Game
