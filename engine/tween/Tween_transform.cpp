#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

using Getter = Vector3 (Transform::*)() const;
using Setter = void (Transform::*)(Vector3);

std::shared_ptr<Tween> LaunchVector(Transform& transform, Getter get, Setter set, Vector3 to, float seconds) {
    Transform* target = &transform;
    auto from = std::make_shared<Vector3>();
    return PropertyTween::Launch(
        seconds, [target, get, from] { *from = (target->*get)(); },
        [target, set, from, to](float t) { (target->*set)(Vector3::LerpUnclamped(*from, to, t)); }, target);
}

std::shared_ptr<Tween> LaunchRotation(Transform& transform, bool local, Vector3 eulerTo, float seconds) {
    Transform* target = &transform;
    auto from = std::make_shared<Vector3>();
    auto delta = std::make_shared<Vector3>();
    return PropertyTween::Launch(
        seconds,
        [target, local, from, delta, eulerTo] {
            *from = local ? target->localEulerAngles() : target->eulerAngles();
            *delta = {Mathf::DeltaAngle(from->x, eulerTo.x), Mathf::DeltaAngle(from->y, eulerTo.y),
                      Mathf::DeltaAngle(from->z, eulerTo.z)};
        },
        [target, local, from, delta](float t) {
            const Quaternion rotation = Quaternion::Euler(*from + *delta * t);
            if (local)
                target->SetLocalRotation(rotation);
            else
                target->SetRotation(rotation);
        },
        target);
}

std::shared_ptr<Tween> LaunchPunch(Transform& transform, Getter get, Setter set, Vector3 punch, float seconds,
                                   int vibrato, float elasticity) {
    Transform* target = &transform;
    auto start = std::make_shared<Vector3>();
    const float swings = static_cast<float>(std::max(1, vibrato));
    elasticity = Mathf::Clamp01(elasticity);
    auto tween = PropertyTween::Launch(
        seconds, [target, get, start] { *start = (target->*get)(); },
        [target, set, start, punch, swings, elasticity](float t) {
            float swing = t >= 1 ? 0.0f : std::sin(t * swings * Mathf::PI) * (1 - t);
            if (swing < 0) swing *= elasticity;
            (target->*set)(*start + punch * swing);
        },
        target);
    tween->SetEase(Ease::Linear);
    return tween;
}

std::shared_ptr<Tween> LaunchShake(Transform& transform, Getter get, Setter set, float seconds,
                                   Vector3 strength, int vibrato) {
    Transform* target = &transform;
    struct State {
        Vector3 start;
        std::vector<Vector3> points;  // offsets; the first and the last are zero
    };
    auto state = std::make_shared<State>();
    const int count = std::max(1, static_cast<int>(std::round(static_cast<float>(vibrato) * seconds)));
    const std::uint32_t seed = Random::Shared().NextUInt();
    auto tween = PropertyTween::Launch(
        seconds,
        [target, get, state, count, seed, strength] {
            state->start = (target->*get)();
            RandomGenerator random(seed);
            state->points.assign(1, Vector3::Zero());
            for (int i = 1; i < count; ++i) {
                const float fade = 1 - static_cast<float>(i) / static_cast<float>(count);
                state->points.push_back(Vector3::Scale(
                    {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)},
                    strength * fade));
            }
            state->points.push_back(Vector3::Zero());
        },
        [target, set, state, count](float t) {
            const float at = Mathf::Clamp01(t) * static_cast<float>(count);
            const int index = std::min(count - 1, static_cast<int>(at));
            const Vector3 offset = Vector3::LerpUnclamped(state->points[index], state->points[index + 1],
                                                          at - static_cast<float>(index));
            (target->*set)(state->start + offset);
        },
        target);
    tween->SetEase(Ease::Linear);
    return tween;
}

}  // namespace

std::shared_ptr<Tween> Tween::Move(Transform& transform, Vector3 to, float seconds) {
    return LaunchVector(transform, &Transform::position, &Transform::SetPosition, to, seconds);
}

std::shared_ptr<Tween> Tween::LocalMove(Transform& transform, Vector3 to, float seconds) {
    return LaunchVector(transform, &Transform::localPosition, &Transform::SetLocalPosition, to, seconds);
}

std::shared_ptr<Tween> Tween::Scale(Transform& transform, Vector3 to, float seconds) {
    return LaunchVector(transform, &Transform::localScale, &Transform::SetLocalScale, to, seconds);
}

std::shared_ptr<Tween> Tween::ScaleFrom(Transform& transform, Vector3 from, float seconds) {
    const Vector3 to = transform.localScale();
    transform.SetLocalScale(from);
    return Scale(transform, to, seconds);
}

std::shared_ptr<Tween> Tween::Rotate(Transform& transform, Vector3 eulerTo, float seconds) {
    return LaunchRotation(transform, false, eulerTo, seconds);
}

std::shared_ptr<Tween> Tween::LocalRotate(Transform& transform, Vector3 eulerTo, float seconds) {
    return LaunchRotation(transform, true, eulerTo, seconds);
}

std::shared_ptr<Tween> Tween::PunchPosition(Transform& transform, Vector3 punch, float seconds, int vibrato,
                                            float elasticity) {
    return LaunchPunch(transform, &Transform::localPosition, &Transform::SetLocalPosition, punch, seconds,
                       vibrato, elasticity);
}

std::shared_ptr<Tween> Tween::PunchScale(Transform& transform, Vector3 punch, float seconds, int vibrato,
                                         float elasticity) {
    return LaunchPunch(transform, &Transform::localScale, &Transform::SetLocalScale, punch, seconds, vibrato,
                       elasticity);
}

std::shared_ptr<Tween> Tween::ShakePosition(Transform& transform, float seconds, Vector3 strength,
                                            int vibrato) {
    return LaunchShake(transform, &Transform::localPosition, &Transform::SetLocalPosition, seconds, strength,
                       vibrato);
}

std::shared_ptr<Tween> Tween::ShakeScale(Transform& transform, float seconds, Vector3 strength, int vibrato) {
    return LaunchShake(transform, &Transform::localScale, &Transform::SetLocalScale, seconds, strength,
                       vibrato);
}

}  // namespace engine
