#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/base/Singleton.h"

namespace ui {

// The busy indicator shown around network requests: it blocks the pointer at once but becomes
// visible only after one second of real time, so a quick request never shows it. A paused game
// does not hold it. It lives under the kept menu layer (see KeptWidgets).
class WaitTip : public foundation::Singleton<WaitTip> {
public:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

    // Without an indicator these log an error and do nothing.
    static void Show();
    static void Hide();

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Transform> Spinner;  // turned while visible (optional)

private:
    // The indicator, or none with an error logged.
    [[nodiscard]] static WaitTip* Found();
    engine::Routine AppearAfterASecond();

    std::shared_ptr<engine::Tween> fade_;
};

}  // namespace ui
