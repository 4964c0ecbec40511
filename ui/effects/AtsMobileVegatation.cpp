/*
 * Publishes the wind as global shader colours, once unswung at the start and then scaled by a sine
 * every frame.
 */
#include "ui/effects/AtsMobileVegatation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace ui {
namespace {

engine::Color Swung(const engine::Vector4& wind, float swing) {
    // The swing runs from -1 to 1, so the wind direction reverses in each cycle.
    return {wind.x * swing, wind.y * swing, wind.z * swing, wind.w};
}

}  // namespace

void AtsMobileVegatation::Start() {
    const engine::Color wind{Wind.x, Wind.y, Wind.z, Wind.w};
    engine::Shader::SetGlobalColor("_Wind", wind);
    engine::Shader::SetGlobalColor("_GrassWind", wind);
}

void AtsMobileVegatation::Update() {
    const auto r = static_cast<float>(engine::Time::realtimeSinceStartup());
    // The frequency is in radians per second: 0.75 gives a cycle of about 8.4 seconds.
    engine::Shader::SetGlobalColor("_Wind", Swung(Wind, std::sin(r * WindFrequency)));
    engine::Shader::SetGlobalColor("_GrassWind", Swung(Wind, std::sin(r * GrassWindFrequency)));
}

}  // namespace ui
