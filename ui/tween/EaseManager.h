/*
 * Declares a stateless set of easing curves that tweeners can call by name or choose at run time
 * through EasingFromType. Within a family the out form is the in form mirrored, 1 - in(1 - t) on a
 * 0 to 1 range, and the in-out form plays one after the other at half size. A change to one form
 * therefore has to be carried over to its partners.
 */
#pragma once

#include "ui/tween/EaseType.h"

namespace ui {

// The easing functions of the UI tweeners: each maps a factor `value` (0 to 1) to a point between
// `start` and `end`; the in-between forms may overshoot (back, elastic, spring).
class EaseManager {
public:
    // The easing `type`; `punch` and numbers outside the enumeration ease as `linear`.
    [[nodiscard]] static float EasingFromType(float start, float end, float t, EaseType type);

    // Clamps value, so the result never leaves the range.
    [[nodiscard]] static float linear(float start, float end, float value);
    // Angles in degrees, along the shorter arc.
    [[nodiscard]] static float clerp(float start, float end, float value);
    // Clamps value too, but can pass end on the way before settling on it.
    [[nodiscard]] static float spring(float start, float end, float value);
    // From here to the quint forms the curves are powers of value, from 2 up to 5; a higher power
    // gives a slower start and a steeper finish.
    [[nodiscard]] static float easeInQuad(float start, float end, float value);
    [[nodiscard]] static float easeOutQuad(float start, float end, float value);
    [[nodiscard]] static float easeInOutQuad(float start, float end, float value);
    [[nodiscard]] static float easeInCubic(float start, float end, float value);
    [[nodiscard]] static float easeOutCubic(float start, float end, float value);
    [[nodiscard]] static float easeInOutCubic(float start, float end, float value);
    [[nodiscard]] static float easeInQuart(float start, float end, float value);
    [[nodiscard]] static float easeOutQuart(float start, float end, float value);
    [[nodiscard]] static float easeInOutQuart(float start, float end, float value);
    [[nodiscard]] static float easeInQuint(float start, float end, float value);
    [[nodiscard]] static float easeOutQuint(float start, float end, float value);
    [[nodiscard]] static float easeInOutQuint(float start, float end, float value);
    [[nodiscard]] static float easeInSine(float start, float end, float value);
    [[nodiscard]] static float easeOutSine(float start, float end, float value);
    [[nodiscard]] static float easeInOutSine(float start, float end, float value);
    // The exponential forms come within about a thousandth of the range at their flat ends without
    // touching them exactly.
    [[nodiscard]] static float easeInExpo(float start, float end, float value);
    [[nodiscard]] static float easeOutExpo(float start, float end, float value);
    [[nodiscard]] static float easeInOutExpo(float start, float end, float value);
    // The circular forms need value within 0 to 1, since outside it a square root can turn
    // negative.
    [[nodiscard]] static float easeInCirc(float start, float end, float value);
    [[nodiscard]] static float easeOutCirc(float start, float end, float value);
    [[nodiscard]] static float easeInOutCirc(float start, float end, float value);
    // The bounce forms turn back at the limits and stay between start and end for values from 0 to
    // 1.
    [[nodiscard]] static float easeInBounce(float start, float end, float value);
    [[nodiscard]] static float easeOutBounce(float start, float end, float value);
    [[nodiscard]] static float easeInOutBounce(float start, float end, float value);
    [[nodiscard]] static float easeInBack(float start, float end, float value);
    [[nodiscard]] static float easeOutBack(float start, float end, float value);
    // Has its own, larger pair of constants, so it swings out further than two halved back curves
    // would.
    [[nodiscard]] static float easeInOutBack(float start, float end, float value);
    [[nodiscard]] static float easeInElastic(float start, float end, float value);
    [[nodiscard]] static float easeOutElastic(float start, float end, float value);
    [[nodiscard]] static float easeInOutElastic(float start, float end, float value);
    // A decaying swing: 0 at 0 and at 1.
    [[nodiscard]] static float punch(float amplitude, float value);
};

}  // namespace ui
