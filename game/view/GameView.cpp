/*
 * Keeps the play scene's display in step with the game by turning event arguments into label
 * texts, object visibility and short scale pops. Awake subscribes the handlers and OnDestroy
 * unsubscribes the same ones, while InitUI picks the panels and stores the mode that the launch
 * handler later branches on. Handlers read their arguments by position and exact type, so a short
 * list or another type throws. Scene references may be unset: the helpers and handlers test them
 * and skip that piece of the display.
 */
#include "game/view/GameView.h"

#include <any>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/play/PlayTemplates.h"
#include "game/play/Player.h"

namespace Game {
namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kSpeedUpSeconds = 1.5f;
constexpr engine::Vector3 kScorePop{1.3f, 1.3f, 1};
constexpr engine::Vector3 kStarPop{1.2f, 1.2f, 1.2f};

void SetActive(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& text, int value) {
    if (text) text->SetText(std::to_string(value));
}

}  // namespace

void GameView::Awake() {
    Singleton::Awake();
    EventManager::EventGameCupsChanged.Register(EventListener::Bind(this, &GameView::OnCupsChanged));
    EventManager::EventGameHammerUsed.Register(EventListener::Bind(this, &GameView::OnHammerUsed));
    EventManager::EventGameScoreChanged.Register(EventListener::Bind(this, &GameView::OnScoreChanged));
    EventManager::EventGameHundredScoreChanged.Register(EventListener::Bind(this, &GameView::OnHundredScoreChanged));
    EventManager::EventBallSpeedChanged.Register(EventListener::Bind(this, &GameView::OnBallSpeedChanged));
    EventManager::EventGameBallLaunched.Register(EventListener::Bind(this, &GameView::OnBallLaunched));
}

// Mirrors Awake: a listener added there needs its Remove here, bound to the same object and
// method, or the event would keep a binding to a destroyed view.
void GameView::OnDestroy() {
    EventManager::EventGameCupsChanged.Remove(EventListener::Bind(this, &GameView::OnCupsChanged));
    EventManager::EventGameHammerUsed.Remove(EventListener::Bind(this, &GameView::OnHammerUsed));
    EventManager::EventGameScoreChanged.Remove(EventListener::Bind(this, &GameView::OnScoreChanged));
    EventManager::EventGameHundredScoreChanged.Remove(EventListener::Bind(this, &GameView::OnHundredScoreChanged));
    EventManager::EventBallSpeedChanged.Remove(EventListener::Bind(this, &GameView::OnBallSpeedChanged));
    EventManager::EventGameBallLaunched.Remove(EventListener::Bind(this, &GameView::OnBallLaunched));
    if (tw) tw->Kill();
    Singleton::OnDestroy();
}

// Only activates the shared and Gravity object sets and never deactivates the opposite set, so it
// relies on the scene starting with both hidden and isn't a way to switch modes back and forth.
void GameView::InitUI(::GameType type) {
    const int index = static_cast<int>(type);
    // Checked before anything changes, so a rejected value such as 4 leaves the mode and the
    // panels as they were.
    if (index < 0 || index > 3) throw std::out_of_range("type");
    mode_ = type;
    const bool gravity = type == ::GameType::Gravity;
    SetActive(classicModelObj, type == ::GameType::Classic);
    SetActive(LevelModelObj, type == ::GameType::Level);
    SetActive(HundredModeObj, type == ::GameType::Hundred);
    // The button is only ever hidden here; in Classic and Level it keeps the state the scene gave
    // it.
    if (type == ::GameType::Hundred || gravity) SetActive(getDiamondBtn, false);
    if (gravity) {
        SetActive(griavityGmaeBounds, true);
        for (const auto& object : gravityUIObj) SetActive(object, true);
        if (Player* launcher = Player::Ins()) {
            // Relative to the template: 0.5 times its scale, so the launcher is half its usual
            // size in this mode.
            const float scale = GravityLauncherScale * PlayTemplates::kLauncherTemplateScale;
            launcher->transform()->SetLocalScale({scale, scale, 1});
        }
        // Returning here keeps the ordinary bounds and play objects from being switched on in
        // Gravity.
        return;
    }
    SetActive(gamebounds, true);
    for (const auto& object : gameUIObj) SetActive(object, true);
}

void GameView::OnCupsChanged(const ClientEvent&, const EventArgs& args) {
    const int cups = std::any_cast<int>(args.at(0));
    SetText(cupsText, cups);
    SetText(gravityNum, cups);
}

void GameView::OnHammerUsed(const ClientEvent&, const EventArgs& args) {
    SetActive(harmmerMask, std::any_cast<bool>(args.at(0)));
}

void GameView::OnScoreChanged(const ClientEvent&, const EventArgs& args) {
    const int score = std::any_cast<int>(args.at(0));
    const float fill = std::any_cast<float>(args.at(1));
    const int star = std::any_cast<int>(args.at(2));
    // Killing the running pop fires its OnKill, which puts the text back to scale 1, so quick
    // score changes don't start a pop from a half-scaled text.
    if (tw && tw->isActive()) tw->Kill();
    if (scoreText) {
        // The callback holds its own reference to the text and not the view, so it can test
        // whether the text still exists when the tween is killed.
        const engine::Ref<engine::Text> text = scoreText;
        tw = engine::Tween::ScaleFrom(*scoreText->transform(), kScorePop, kPopSeconds);
        tw->OnKill([text] {
            if (text) text->transform()->SetLocalScale({1, 1, 1});
        });
    }
    SetText(scoreText, score);
    if (sliderFg) engine::Tween::Fill(*sliderFg, fill, kPopSeconds);
    // The star is a zero-based index: with three entries, 0 to 2 light one, while -1 or 3 changes
    // nothing.
    if (star < 0 || star >= static_cast<int>(Stars.size())) return;
    const engine::Ref<engine::SceneObject>& mark = Stars[static_cast<size_t>(star)];
    // A star that is already lit is left alone, so repeated score events don't replay its pop.
    if (!mark || mark->activeSelf()) return;
    mark->SetActive(true);
    engine::Tween::ScaleFrom(*mark->transform(), kStarPop, kPopSeconds);
}

void GameView::OnHundredScoreChanged(const ClientEvent&, const EventArgs& args) {
    SetText(hundredtext, std::any_cast<int>(args.at(0)));
    SetText(hundredlevel, std::any_cast<int>(args.at(1)));
}

void GameView::OnBallSpeedChanged(const ClientEvent&, const EventArgs& args) {
    if (std::any_cast<bool>(args.at(0))) {
        // The flag latches the notice: further speed-up events are ignored until one with false
        // clears it, even after the notice has hidden itself.
        if (showThisTurn) return;
        showThisTurn = true;
        speedUp_ = StartRoutine(ShowSpeedUp());
        return;
    }
    // A routine stopped during its wait never reaches its own hiding step, so the object is hidden
    // here as well.
    StopRoutine(speedUp_);
    SetActive(upSpeedObj, false);
    showThisTurn = false;
}

engine::Routine GameView::ShowSpeedUp() {
    SetActive(upSpeedObj, true);
    co_await engine::WaitSeconds{kSpeedUpSeconds};
    SetActive(upSpeedObj, false);
}

void GameView::OnBallLaunched(const ClientEvent&, const EventArgs& args) {
    const bool launched = std::any_cast<bool>(args.at(0));
    if (mode_ == ::GameType::Gravity) {
        if (GravityPackBtn) GravityPackBtn->SetInteractable(launched);
        return;
    }
    // Outside Gravity the two swap places: the props show before the launch, the pack button while
    // balls are out.
    SetActive(Props, !launched);
    if (packBtn) packBtn->sceneObject()->SetActive(launched);
}

}  // namespace Game
