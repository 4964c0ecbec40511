/*
 * Shows effects through the effect manager and follows their instances out of the pool and back.
 * An effect is active while shown, is deactivated when its time is up, and can then be handed out
 * again. The tests step simulated time to cover expiry, the time scale and the sound that starts
 * with an effect. A separate test checks how a coordinate is fitted to the screen's aspect ratio,
 * first by direct calls and then through a placed object.
 */
#include <gtest/gtest.h>

#include <set>

#include "client/Client.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/effects/AutoAudioPlay.h"
#include "game/effects/AutoDespawn.h"
#include "game/effects/BoundPositionFit.h"
#include "game/effects/EffectManager.h"
#include "game/effects/PoolManager.h"
#include "game/playfield/EffectTemplates.h"
#include "tests/support/TestEngine.h"
#include "ui/audio/AudioManager.h"

namespace {

// The effect pool, the effects and the audio channels of the play scene on the null audio backend.
struct EffectsTest : ::testing::Test {
    // The effect templates are registered before the pool and the effect manager exist, so both
    // are ready when a test asks for its first effect.
    EffectsTest() {
        test.engine().AddSystem(audio);
        ui::AudioManager::EnsureCreated();
        Game::RegisterEffectTemplates();
        pool = engine::SceneObject::Create("PoolManager")->AddComponent<PoolManager>();
        effects = engine::SceneObject::Create("EffectManager")->AddComponent<EffectManager>();
    }
    // Members are destroyed in reverse order, so audio goes before the engine held by test. It is
    // therefore taken out of the engine here, after the shutdown that may still need it.
    ~EffectsTest() override {
        test.engine().Shutdown();
        test.engine().RemoveSystem(audio);
    }
    // Instances stay children of the pool whether shown or returned, so this counts how many were
    // ever created and not how many are free.
    [[nodiscard]] int PoolSize() const { return pool->transform()->childCount(); }

    testing_support::TestEngine test;
    engine::AudioSystem audio{engine::AudioSystem::Mode::Null};
    PoolManager* pool = nullptr;
    EffectManager* effects = nullptr;
};

}  // namespace

TEST_F(EffectsTest, EffectsComeFromThePoolAndGoBackAfterTheirTime) {
    engine::SceneObject* first = effects->ShowRowEffect({0, 1});
    engine::SceneObject* second = effects->ShowRowEffect({0, 2});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "two at once use two instances";
    EXPECT_FLOAT_EQ(second->transform()->position().y, 2);
    // Longer than a row effect lives, so both instances are back in the pool before the third
    // request.
    test.StepSeconds(1.2);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    engine::SceneObject* third = effects->ShowRowEffect({0, 3});
    EXPECT_TRUE(third == first || third == second) << "a returned instance is reused";
    EXPECT_EQ(PoolSize(), 2);
    EXPECT_NE(effects->ShowColumnEffect({1, 1}), nullptr);
    EXPECT_NE(effects->ShowXEffect({1, 1}), nullptr);
    EXPECT_NE(effects->ShowHammerEffect({1, 1}), nullptr);
    EXPECT_NE(effects->ShowBombEffect({1, 1}), nullptr);
    EXPECT_NE(effects->ShowCellExplosionEffect({1, 1}), nullptr);
    // Two row instances plus one for each of the five other kinds: instances are reused within a
    // kind, not across kinds.
    EXPECT_EQ(PoolSize(), 7);
}

TEST_F(EffectsTest, AnEffectIsHeardUnlessTheEffectsChannelIsOff) {
    engine::SceneObject* bomb = effects->ShowBombEffect({0, 0});
    const auto* source = bomb->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip(), nullptr) << "the bomb sound is loaded";
    EXPECT_TRUE(source->isPlaying());
    // The volume is set before the next effect appears because the channel is consulted when an
    // effect is shown; with the channel off, its source does not start at all.
    ui::AudioManager::Ins()->SfxPlayer->SetVol(0);
    engine::SceneObject* quiet = effects->ShowCellExplosionEffect({1, 0});
    EXPECT_FALSE(quiet->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(EffectsTest, OnlyAnEffectThatIgnoresTheTimeScaleExpiresDuringAPause) {
    engine::SceneObject* scaled = effects->ShowHammerEffect({0, 0});
    engine::SceneObject* real = effects->ShowCellExplosionEffect({1, 0});
    real->GetComponent<AutoDespawn>()->ignoreTimeScale = true;
    real->SetActive(false);  // a fresh take-out with the setting
    real->SetActive(true);
    // With the scale at 0, the 1.5 stepped seconds add nothing to the hammer effect's age. It
    // expires only after the scale is back at 1 and another 1.1 seconds have passed.
    engine::Time::SetTimeScale(0);
    test.StepSeconds(1.5);
    EXPECT_TRUE(scaled->activeSelf());
    EXPECT_FALSE(real->activeSelf());
    engine::Time::SetTimeScale(1);
    test.StepSeconds(1.1);
    EXPECT_FALSE(scaled->activeSelf());
}

TEST(BoundPositionFitTest, TheCoordinateShrinksOnNarrowScreensOnly) {
    struct Case {
        float value;
        float aspect;
        float expected;
    };
    // Below an aspect of 0.5625 the value is multiplied by aspect / 0.5625, otherwise it is kept.
    // For 0.4615 that is 3.67 * 0.8204 = 3.011, and for 0.45 it is -2 * 0.8 = -1.6, so the sign is
    // preserved.
    for (const Case& c : {Case{3.67f, 0.5625f, 3.67f}, Case{3.67f, 0.4615f, 3.011f}, Case{3.67f, 0.75f, 3.67f},
                          Case{-2.0f, 0.45f, -1.6f}}) {
        BoundPositionFit fit;
        fit.value = c.value;
        EXPECT_NEAR(fit.Fitted(c.aspect), c.expected, 0.001f) << c.value << " at " << c.aspect;
    }
    testing_support::TestEngine test;
    // 450 by 1000 gives the aspect 0.45 of the last case above, so the placed object must end at
    // the same -1.6.
    engine::Screen::SetOutput(450, 1000, 96);
    engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    engine::SceneObject* placed = engine::SceneObject::Create("placed");
    // The object is inactive while dir and value are set, so the component wakes with its final
    // settings and places itself on activation.
    placed->SetActive(false);
    auto* fit = placed->AddComponent<BoundPositionFit>();
    fit->dir = BoundPositionFit::Dir::X;
    fit->value = -2;
    placed->SetActive(true);
    EXPECT_NEAR(placed->transform()->position().x, -1.6f, 0.001f);
}
