#pragma once

namespace engine {

// The standard easing set. Each maps a fraction of a tween's time in [0, 1] to a fraction of its
// way; 0 gives 0 and 1 gives 1, values between may overshoot (Back, Elastic).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased fraction of `t` (clamped to [0, 1]).
[[nodiscard]] float EvaluateEase(Ease ease, float t);

}  // namespace engine
