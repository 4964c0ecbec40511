/*
 * Derives scale and opacity from the time since activation.
 */
#include "game/effects/EffectFade.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void EffectFade::OnEnable() {
    elapsed_ = 0;
    // Applied at once, so a reused sprite does not show its faded end state first.
    Apply();
}

void EffectFade::Update() {
    elapsed_ += engine::Time::deltaTime();
    Apply();
}

void EffectFade::Apply() {
    if (!sprite) return;
    const float t = seconds > 0 ? std::min(elapsed_ / seconds, 1.0f) : 1.0f;
    // Growth slows towards the end: at t = 0.5 it is 0.75 done, while opacity is halved.
    const float eased = 1 - (1 - t) * (1 - t);
    sprite->transform()->SetLocalScale(startScale + (endScale - startScale) * eased);
    engine::Color faded = color;
    faded.a = color.a * (1 - t);
    sprite->SetColor(faded);
}
