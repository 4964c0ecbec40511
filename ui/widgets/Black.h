#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/base/Singleton.h"

namespace ui {

// The black fader over everything, on real time (a paused game does not hold it). It lives under
// the kept menu layer (see KeptWidgets). A new fade replaces the running one.
class Black : public foundation::Singleton<Black> {
public:
    void Awake() override;

    // From black to clear over `duration` seconds, then onFadeIn.
    static void FadeIn(float duration, std::function<void()> onFadeIn = nullptr);
    // To black over half of `duration`, onFadeOut, back to clear over the other half, then onFadeIn.
    // Without a fader both log an error and run their callbacks at once, so nothing waiting on
    // them is lost.
    static void FadeOutIn(float duration, std::function<void()> onFadeOut = nullptr,
                          std::function<void()> onFadeIn = nullptr);

    engine::Ref<engine::CanvasGroup> CanvasGroup;

private:
    void Start(float alpha);

    std::shared_ptr<engine::Sequence> s;
};

}  // namespace ui
