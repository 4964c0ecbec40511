/*
 * Converts between RGB and HSV by splitting the hue circle into six sectors. RGBToHSV finds the
 * position from the largest component and the difference of the other two; HSVToRGB goes back by
 * choosing which component is highest, lowest and in between.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

void Color::RGBToHSV(Color rgb, float& hue, float& saturation, float& value) {
    const float maximum = Mathf::Max(Mathf::Max(rgb.r, rgb.g), rgb.b);
    const float minimum = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float range = maximum - minimum;
    value = maximum;
    // Greys have no hue. Leaving here also keeps black from dividing by a maximum of zero.
    if (range <= 0.0f) {
        hue = 0.0f;
        saturation = 0.0f;
        return;
    }
    saturation = range / maximum;
    // Sector of the hue circle (in sixths) led by the largest component.
    float sixths;
    if (maximum == rgb.r) {
        sixths = (rgb.g - rgb.b) / range;
    } else if (maximum == rgb.g) {
        sixths = 2.0f + (rgb.b - rgb.r) / range;
    } else {
        sixths = 4.0f + (rgb.r - rgb.g) / range;
    }
    hue = sixths / 6.0f;
    // Negative when red leads and blue exceeds green: (1, 0, 0.5) gives -0.5 sixths, which wraps
    // to a hue of about 0.917.
    if (hue < 0.0f) hue += 1.0f;
}

Color Color::HSVToRGB(float hue, float saturation, float value, bool hdr) {
    Color result{value, value, value, 1.0f};
    if (saturation > 0.0f) {
        const float sixths = (hue - std::floor(hue)) * 6.0f;
        // For a tiny negative hue the fraction can round up to 1, making sixths 6; the remainder
        // turns that into sector 0.
        const int sector = static_cast<int>(std::floor(sixths)) % 6;
        const float within = sixths - std::floor(sixths);
        const float low = value * (1.0f - saturation);
        const float falling = value * (1.0f - saturation * within);
        const float rising = value * (1.0f - saturation * (1.0f - within));
        switch (sector) {
            case 0:
                result = {value, rising, low};
                break;
            case 1:
                // Hue 0.25 at full saturation and value is 1.5 sixths: sector 1, falling = 0.5, so
                // (0.5, 1, 0).
                result = {falling, value, low};
                break;
            case 2:
                result = {low, value, rising};
                break;
            case 3:
                result = {low, falling, value};
                break;
            case 4:
                result = {rising, low, value};
                break;
            default:
                result = {value, low, falling};
                break;
        }
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

}  // namespace engine
