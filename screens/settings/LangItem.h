#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/localization/LanguageEnum.h"

// One offered language of the settings: ticked when it is the current one; a tap on another stores
// it ("lang", enciphered) and restarts the game, which then starts in it.
class LangItem final : public engine::Behaviour {
public:
    LangItem() = default;
    LangItem(const LangItem& other) = default;

    engine::Ref<engine::SceneObject> tick;
    framework::localization::LanguageEnum langEnum = framework::localization::LanguageEnum::en;

    void Awake() override;
    void Start() override;
    void OnClick();

    [[nodiscard]] bool isOn() const { return _isOn; }

private:
    bool _isOn = false;
};
