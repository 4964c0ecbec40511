#include "foundation/base/CommonPlayerSetting.h"

#include "engine/render/Screen.h"

namespace foundation {

void CommonPlayerSetting::Awake() {
    engine::Screen::SetTargetFrameRate(targetFrameRate);
    if (neverSleep) engine::Screen::SetKeepAwake(true);
}

}  // namespace foundation
