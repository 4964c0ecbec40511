#pragma once

#include "engine/ui/EventInterfaces.h"

namespace ui {

// The pointer events a button effect hears: enter, press, click, release, exit.
class UITweenEventInterface : public engine::IPointerEnterHandler,
                              public engine::IPointerDownHandler,
                              public engine::IPointerClickHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerExitHandler {};

}  // namespace ui
