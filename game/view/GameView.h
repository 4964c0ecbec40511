#pragma once

#include <memory>
#include <vector>

#include "client/EventListener.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/base/Singleton.h"
#include "game/core/GameType.h"

class ClientEvent;

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Tween;
}  // namespace engine

namespace Game {

// The HUD of the play scene. It holds no game state: set up once for the mode by the playfield's
// start, it then follows the game's events. Its buttons are bound to handlers of the playfield
// manager and the launcher where the scene is built.
class GameView final : public foundation::Singleton<GameView> {
public:
    // The Gravity launcher's scale, relative to the launcher template's own.
    static constexpr float GravityLauncherScale = 0.5f;

    engine::Ref<engine::Text> cupsText;
    engine::Ref<engine::Button> packBtn;
    engine::Ref<engine::Button> GravityPackBtn;
    engine::Ref<engine::SceneObject> Props;
    engine::Ref<engine::SceneObject> harmmerMask;
    std::vector<engine::Ref<engine::SceneObject>> Stars;
    engine::Ref<engine::Image> sliderFg;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> hundredtext;
    engine::Ref<engine::Text> hundredlevel;
    engine::Ref<engine::Text> gravityNum;
    engine::Ref<engine::SceneObject> LevelModelObj;
    engine::Ref<engine::SceneObject> classicModelObj;
    engine::Ref<engine::SceneObject> HundredModeObj;
    engine::Ref<engine::SceneObject> upSpeedObj;
    engine::Ref<engine::SceneObject> getDiamondBtn;
    engine::Ref<engine::SceneObject> gamebounds;
    engine::Ref<engine::SceneObject> griavityGmaeBounds;
    std::vector<engine::Ref<engine::SceneObject>> gravityUIObj;
    std::vector<engine::Ref<engine::SceneObject>> gameUIObj;

    // Registers the singleton, then the listeners: cups, hammer, score, Hundred score, ball
    // speed, ball launched.
    void Awake() override;
    void OnDestroy() override;

    // Switches the panels for the mode; a value outside the modes throws std::out_of_range.
    void InitUI(::GameType type);

    void OnCupsChanged(const ClientEvent& evt, const EventArgs& args);
    void OnHammerUsed(const ClientEvent& evt, const EventArgs& args);
    void OnScoreChanged(const ClientEvent& evt, const EventArgs& args);
    void OnHundredScoreChanged(const ClientEvent& evt, const EventArgs& args);
    void OnBallSpeedChanged(const ClientEvent& evt, const EventArgs& args);
    void OnBallLaunched(const ClientEvent& evt, const EventArgs& args);

    [[nodiscard]] bool ShowThisTurn() const { return showThisTurn; }

private:
    engine::Routine ShowSpeedUp();

    ::GameType mode_ = ::GameType::Classic;
    bool showThisTurn = false;
    std::shared_ptr<engine::Tween> tw;  // the running pop of the score text
    engine::RoutineHandle speedUp_;
};

}  // namespace Game
