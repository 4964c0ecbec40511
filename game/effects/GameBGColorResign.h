#pragma once

#include "client/EventListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

class ClientEvent;

namespace engine {
class SpriteRenderer;
}

// A tint that follows the theme: `darkColor` in the dark theme, `lightColor` in the light one.
class GameBGColorResign final : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> bg;
    engine::Color darkColor = engine::Color::Black();
    engine::Color lightColor = engine::Color::White();

    void Awake() override;
    void OnDestroy() override;

    void SetBG(bool isDark);
    void OnThemeChanged(const ClientEvent& evt, const EventArgs& args);
};
