#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameType.h"
#include "game/play/Ball.h"
#include "game/play/Cell.h"
#include "game/play/Player.h"
#include "tests/support/TestEngine.h"

class IAPModule;

namespace play_test {

// A closed box of real Box2D walls around x -2.5..2.5, y -4..5: side and top walls tagged "Wall"
// and a floor tagged "Floor" whose top is at y = -4, all on the layer "HitTarget" (the floor on
// "BottomLimit"). Balls are circles of radius 0.1 that keep their speed and pass through each other.
// The effect pool, the effects and the audio channels (on the null audio backend) are the game's.
struct PlayArena {
    static constexpr float kLeft = -2.5f;
    static constexpr float kRight = 2.5f;
    static constexpr float kFloorY = -4.0f;
    static constexpr float kTopY = 5.0f;
    static constexpr float kBallRadius = 0.1f;
    static constexpr int kBallLayer = 12;

    explicit PlayArena(::GameType mode = ::GameType::Classic);
    ~PlayArena();
    PlayArena(const PlayArena&) = delete;
    PlayArena& operator=(const PlayArena&) = delete;

    // A static box with a tag, on a layer.
    static engine::SceneObject* Box(const std::string& name, const std::string& tag, engine::Vector2 center,
                                    engine::Vector2 size, int layer);
    // A numbered brick with its count, tagged "Hitable"; its sprite child has the scale given.
    static Game::Cell* Brick(engine::Vector2 center, int count, float size = 0.5f, float spriteScale = 1.0f);
    // A live ball from the ball template, active at `position` with `velocity`.
    Game::Ball* LaunchBall(engine::Vector3 position, engine::Vector2 velocity);
    // A launcher at `position` with `balls` balls, speed 10 and the 0.25 s interval.
    Game::Player* MakePlayer(engine::Vector3 position, int balls);

    // Effects of the pool now shown whose template name begins with `name`.
    [[nodiscard]] int EffectsShown(std::string_view name) const;
    // The purchase module of a started client root (made on first use), to set its flags.
    IAPModule& Purchases();
    // The effects channel is playing a sound.
    [[nodiscard]] static bool SfxPlaying();

    testing_support::TestEngine test;
    engine::TweenSystem tweens{test.engine()};
    engine::AudioSystem audio{engine::AudioSystem::Mode::Null};
    engine::SceneObject* pool = nullptr;  // the effect pool's object
    engine::SceneObject* ballTemplate = nullptr;
    engine::SceneObject* gravityBallTemplate = nullptr;
    engine::SceneObject* dotTemplate = nullptr;
    engine::SceneObject* redDotTemplate = nullptr;
};

}  // namespace play_test
