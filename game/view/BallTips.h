#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Game {

// The tip that opens a run ("BallTipsPrefab"): "+count" with the selected ball skin, then up to
// 20 display balls fly from the middle of the world to the launcher along slightly random
// curves; 0.7 s after the last one left, `finish` hands the run back.
class BallTips final : public engine::Behaviour {
public:
    static constexpr const char* DisplayBallPath = "Prefabs/DisPlayBall";
    static constexpr int MaxBalls = 20;

    engine::Ref<engine::Text> textCount;
    engine::Ref<engine::SceneObject> bg;
    std::function<void()> finish;
    int count = 0;
    engine::Ref<engine::Image> ballImg;

    // Shows the selected skin.
    void Awake() override;
    void OnDestroy() override;

    void SetCount(int count, std::function<void()> finish);
    // Called by the tip's entrance when it has played: hides the background and sends the balls.
    void DoMoveToPlayer();

private:
    engine::Routine OverAddBall(engine::Vector3 startPos);
    engine::Routine MoveToPlayer(engine::Ref<engine::SceneObject> item);
};

}  // namespace Game
