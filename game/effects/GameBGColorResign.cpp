/*
 * Applies the current theme's tint on waking, then follows theme events until the object is
 * destroyed.
 */
#include "game/effects/GameBGColorResign.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/EventManager.h"
#include "game/run/Utils.h"

void GameBGColorResign::Awake() {
    SetBG(Game::Utils::GetGameTheme());
    EventManager::EventThemeChanged.Register(EventListener::Bind(this, &GameBGColorResign::OnThemeChanged));
}

void GameBGColorResign::OnDestroy() {
    EventManager::EventThemeChanged.Remove(EventListener::Bind(this, &GameBGColorResign::OnThemeChanged));
}

void GameBGColorResign::SetBG(bool isDark) {
    if (bg) bg->SetColor(isDark ? darkColor : lightColor);
}

void GameBGColorResign::OnThemeChanged(const ClientEvent&, const EventArgs& args) {
    // An event without arguments leaves the tint as it is; a first argument that is not a bool
    // makes any_cast throw.
    if (!args.empty()) SetBG(std::any_cast<bool>(args[0]));
}
