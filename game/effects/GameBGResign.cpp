/*
 * Picks the picture for the current theme on waking, then swaps it on theme events until the
 * object is destroyed.
 */
#include "game/effects/GameBGResign.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/resources/UResources.h"
#include "game/core/EventManager.h"
#include "game/run/Utils.h"

void GameBGResign::Awake() {
    SetBG(Game::Utils::GetGameTheme());
    EventManager::EventThemeChanged.Register(EventListener::Bind(this, &GameBGResign::OnThemeChanged));
}

void GameBGResign::OnDestroy() {
    EventManager::EventThemeChanged.Remove(EventListener::Bind(this, &GameBGResign::OnThemeChanged));
}

void GameBGResign::SetBG(bool isDark) {
    if (!bg) return;
    // The parentheses matter: without them the name would be joined to the light folder only, and
    // the dark path would lack it.
    bg->SetSprite(framework::UResources::Load<engine::Sprite>((isDark ? "Theme/0/" : "Theme/1/") + imgNameStr));
}

void GameBGResign::OnThemeChanged(const ClientEvent&, const EventArgs& args) {
    if (!args.empty()) SetBG(std::any_cast<bool>(args[0]));
}
