/*
 * Compares the current language with a list when the component wakes and switches objects on or
 * off; later language changes are not followed.
 */
#include "framework/localization/ShowByLang.h"

#include <algorithm>

#include "framework/localization/Localization.h"

namespace framework::localization {

void ShowByLang::Awake() {
    const bool matched = std::ranges::find(langs, Localization::Language()) != langs.end();
    // With show false and langs holding zh, English gives false == false, so the targets appear.
    // An empty langs shows them only when show is false.
    const bool visible = matched == show;
    if (Targets.empty()) {
        sceneObject()->SetActive(visible);
        return;
    }
    for (const auto& target : Targets)
        if (target) target->SetActive(visible);
}

}  // namespace framework::localization
