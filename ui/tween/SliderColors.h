#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace ui {

// Colours an image by the value of the slider on its object, through the list of colours
// (value 0 the first, 1 the last, blended between neighbours).
class SliderColors : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    // The colour of `value` through `colors`.
    [[nodiscard]] static engine::Color ColorAt(const std::vector<engine::Color>& colors, float value);

    engine::Ref<engine::Image> target;  // none: an image in the children
    std::vector<engine::Color> colors{engine::Color::Red(), engine::Color::Yellow(), engine::Color::Green()};

private:
    void Apply(float value);

    engine::Ref<engine::Slider> slider_;
    int listener_ = 0;
};

}  // namespace ui
