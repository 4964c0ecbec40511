/*
 * Launch builds one curve per axis and starts the clock; FixedUpdate then samples both curves by
 * the elapsed time and removes the object at the landing.
 */
#include "screens/topbar/FlyingDiamond.h"

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

void FlyingDiamond::Launch(engine::Vector3 target) {
    const engine::Vector3 start = transform()->position();
    const float swingX = engine::Random::Range(-2.0f, 2.0f);
    const float swingY = engine::Random::Range(-1.0f, 0.0f);
    x_ = engine::AnimationCurve({{0, start.x}, {0.2f, start.x + swingX}, {kFlightEnd, target.x}});
    y_ = engine::AnimationCurve({{0, start.y}, {0.2f, start.y + swingY}, {kFlightEnd, target.y}});
    x_.SmoothTangents(1, 0);
    y_.SmoothTangents(1, 0);
    startTime_ = engine::Time::time();
    flying_ = true;
}

void FlyingDiamond::FixedUpdate() {
    if (!flying_) return;
    // Dividing by 3 turns seconds into curve time: 0.6 s gives 0.2, the swing point, and 1.2 s
    // gives 0.4, the landing.
    const auto d = static_cast<float>((engine::Time::time() - startTime_) / kTimeScale);
    transform()->SetPosition({x_.Evaluate(d), y_.Evaluate(d), 0});
    if (d >= kFlightEnd) engine::Destroy(sceneObject());
}
