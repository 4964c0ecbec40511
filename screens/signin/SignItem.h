#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A day cell of the sign-in dialog.
class SignItem final : public engine::Behaviour {
public:
    SignItem() = default;
    SignItem(const SignItem& other) = default;

    engine::Ref<engine::Image> huiBg;  // grey cover of a signed day
    engine::Ref<engine::Image> tick;   // check mark of a signed day
    engine::Ref<engine::Text> amount;

    void SetOrigin();
    // "+" and the day's diamonds.
    void SetAmount(int n);
    void SetTick();
    void SetToday(bool show) { (void)show; }
};
