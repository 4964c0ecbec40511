/*
 * Freezes game time and restores it; a filled found_ marks the hold, so a repeated Take cannot
 * record the zero.
 */
#include "screens/dialogs/TimeScaleHold.h"

#include "engine/core/Time.h"

void TimeScaleHold::Take() {
    if (found_) return;
    found_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
}

void TimeScaleHold::Release() {
    if (!found_) return;
    engine::Time::SetTimeScale(*found_);
    found_.reset();
}
