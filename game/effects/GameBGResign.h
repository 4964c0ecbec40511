#pragma once

#include <string>

#include "client/EventListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ClientEvent;

namespace engine {
class Image;
}

// A background picture that follows the theme: the sprite "Theme/0/<imgNameStr>" in the dark
// theme, "Theme/1/<imgNameStr>" in the light one, through the resource manager.
class GameBGResign final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bg;
    std::string imgNameStr;

    void Awake() override;
    void OnDestroy() override;

    void SetBG(bool isDark);
    void OnThemeChanged(const ClientEvent& evt, const EventArgs& args);
};
