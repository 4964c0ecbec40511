#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/localization/LanguageEnum.h"

namespace framework::localization {

// Shows or hides objects by the current language, once, when it wakes: with `show` the targets
// are shown exactly when the language is one of `langs`, without it exactly when it is not.
// Empty Targets switch the component's own object.
class ShowByLang final : public engine::Component {
public:
    std::vector<LanguageEnum> langs;
    bool show = true;
    std::vector<engine::Ref<engine::SceneObject>> Targets;

    ShowByLang() = default;
    ShowByLang(const ShowByLang& other) = default;

    void Awake() override;
};

}  // namespace framework::localization
