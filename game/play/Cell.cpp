/*
 * Takes a numbered brick from hit to break: the count drops, Refresh recolours and pulses the
 * sprite, and at zero Break marks the cell finished and reports it. BallHit then destroys the
 * object itself, while PropReduce stops at the report.
 */
#include "game/play/Cell.h"

#include <algorithm>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/effects/EffectManager.h"

namespace Game {

Cell::Cell(const Cell& other)
    : BaseCell(other),
      spriteRenderer(other.spriteRenderer),
      number(other.number),
      _count(other._count),
      colorStep(other.colorStep),
      colors(other.colors) {}


void Cell::Awake() {
    // The pulse works from this stored rest scale, not the current one, so overlapping pulses
    // cannot shrink the sprite for good.
    if (spriteRenderer) startScale_ = spriteRenderer->transform()->localScale();
}

void Cell::SetCount(std::int32_t count) {
    _count = count;
    ShowNumber(count);
}

void Cell::ShowNumber(std::int32_t shown) {
    if (number) number->SetText(std::to_string(shown));
}

engine::Color Cell::Color() const { return spriteRenderer ? spriteRenderer->color() : engine::Color::White(); }

void Cell::SetColor(const engine::Color& color) {
    if (spriteRenderer) spriteRenderer->SetColor(color);
}

engine::Color Cell::GetColorFromCount(std::int32_t count) const {
    if (colors.empty()) return Color();
    // A step of zero or less counts as 1, which avoids a division by zero.
    const std::int32_t step = colorStep > 0 ? colorStep : 1;
    // With a step of 10 and five colours, count 25 gives entry 2, and count 120 gives 12, clamped
    // to 4.
    const std::int32_t index = std::clamp<std::int32_t>(count / step, 0, static_cast<std::int32_t>(colors.size()) - 1);
    return colors[static_cast<size_t>(index)];
}

void Cell::SetColors(std::vector<engine::Color> newColors, std::int32_t newColorStep) {
    colors = std::move(newColors);
    colorStep = newColorStep;
    SetColor(GetColorFromCount(_count));
}

void Cell::BallHit(Ball* ball) {
    (void)ball;
    if (isFinished()) return;
    SetCount(_count - 1);
    Refresh();
    if (_count > 0) return;
    Break();
    engine::Destroy(sceneObject());
}

void Cell::PropReduce(int value) {
    if (isFinished()) return;
    SetCount(std::max(0, _count - value));
    Refresh();
    // Without a callback the brick stays unfinished at 0, and the next ball hit breaks it.
    if (_count <= 0 && OnDestroyedByBall) Break();
}

void Cell::Refresh() {
    SetColor(GetColorFromCount(_count));
    // An inactive brick still gets its new colour, only no pulse.
    if (spriteRenderer && sceneObject()->activeInHierarchy())
        StartRoutine(DOPunchScaleCoroutine(kHitPulseAmplitude, kHitPulseTime));
}

// Reports the break once: the effect and the "destroyed" callback, each only when the callback is set.
void Cell::Break() {
    // Marked before the callback runs, so a hit raised from inside it returns at the isFinished
    // check.
    MarkFinished();
    if (!OnDestroyedByBall) return;
    if (EffectManager* effects = EffectManager::Ins())
        effects->ShowCellExplosionEffect(transform()->position().ToVector2());
    RaiseDestroyed();
}

engine::Routine Cell::DOPunchScaleCoroutine(float amplitude, float time) {
    // With amplitude 0.2 and time 0.1, a scale of 1 goes to 0.8 in 0.05 s and back in the next
    // 0.05 s.
    const engine::Vector3 mid = startScale_ * (1 - amplitude);
    const float half = time * 0.5f;
    auto blend = [](engine::Vector3 from, engine::Vector3 to, float t, float span) {
        // The cap at 1 keeps a long frame from overshooting the target scale.
        return engine::Vector3::Lerp(from, to, std::min(1.0f, t / span));
    };
    for (float t = 0; t < half;) {
        t += engine::Time::deltaTime();
        if (spriteRenderer) spriteRenderer->transform()->SetLocalScale(blend(startScale_, mid, t, half));
        co_await engine::NextFrame{};
    }
    for (float t = 0; t < half;) {
        t += engine::Time::deltaTime();
        if (spriteRenderer) spriteRenderer->transform()->SetLocalScale(blend(mid, startScale_, t, half));
        co_await engine::NextFrame{};
    }
    // Also covers a time of 0, where both loops are skipped.
    if (spriteRenderer) spriteRenderer->transform()->SetLocalScale(startScale_);
}

}  // namespace Game
