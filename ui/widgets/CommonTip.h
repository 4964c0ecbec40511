#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/base/Singleton.h"

namespace ui {

// The toast: one short message at a time, faded in over 0.2 s, held 1.2 s and faded out over
// 0.6 s on real time (a paused game does not hold it). Made on the tip layer from "UI/CommonTip"
// at the first message and reused; a new message replaces the text and starts over.
class CommonTip : public foundation::Singleton<CommonTip> {
public:
    static void Show(const std::string& text);

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Text> Content;

private:
    void Present(const std::string& text);

    std::shared_ptr<engine::Sequence> se;
};

}  // namespace ui
