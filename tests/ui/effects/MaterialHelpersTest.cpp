/*
 * Tests small effect components by stepping an engine with a fixed frame time and reading the
 * state they leave on renderers, materials, texts or global shader colours. The expected values
 * follow from the number of frames, so changing a step length or a frame count changes the results
 * too. Components act during frames, which is why most checks come after StepFrames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "ui/effects/AnimatorCheckEnd.h"
#include "ui/effects/AtsMobileVegatation.h"
#include "ui/effects/UIEffectOrder.h"
#include "ui/effects/UIFontDirty.h"
#include "ui/effects/UVMove.h"

using namespace engine;
using namespace ui;

TEST(AnimatorCheckEndTest, ReportsEachEndOnceAtNinetyPercentOfAPass) {
    // Declared before the engine so that it outlives the animator check, whose callback holds a
    // reference to it.
    std::vector<float> ends;
    testing_support::TestEngine test{0.05};
    SceneObject* object = SceneObject::Create("animated");
    auto* animator = object->AddComponent<Animator>();
    animator->AddState("Loop", std::make_shared<AnimationClip>(AnimationClip{"loop", 1, true}));
    auto* check = object->AddComponent<AnimatorCheckEnd>();
    check->OnAnimatorStateEnd = [&](const AnimatorStateInfo& state, const AnimationClip* clip) {
        ends.push_back(state.normalizedTime);
        EXPECT_EQ(clip->name, "loop");
    };
    test.StepFrames(62);  // 3 s of game time
    ASSERT_EQ(ends.size(), 3u);
    // The tolerance is just over one step of 0.05, since an end is noticed on the first frame at
    // or after the 90 percent mark.
    EXPECT_NEAR(ends[0], 0.9f, 0.06f);
    EXPECT_NEAR(ends[1], 1.9f, 0.06f);

    animator->Play("Loop", 0.8f);
    test.StepFrames(1);  // read at 0.85, nothing reported
    ends.clear();
    // From 0.85 to 1.05 no frame falls between 0.9 and 1, and the fraction 0.05 is below the mark.
    // Only the step of the whole part from 0 to 1 shows that a pass ended.
    animator->Play("Loop", 1.0f);
    test.StepFrames(1);  // read at 1.05: the whole part grew
    EXPECT_EQ(ends.size(), 1u);
}

TEST(UIEffectOrderTest, PutsRenderersJustAboveTheirCanvasOnce) {
    testing_support::TestEngine test;
    SceneObject* screen = SceneObject::CreateWith<RectTransform>("screen");
    auto* canvas = screen->AddComponent<Canvas>();
    canvas->SetSortingOrder(40);
    canvas->SetSortingLayerID(7);
    SceneObject* effect = SceneObject::Create("sparkles");
    effect->transform()->SetParent(screen->transform());
    auto* renderer = effect->AddComponent<MeshRenderer>();
    renderer->SetSortingOrder(2);
    auto* order = effect->AddComponent<UIEffectOrder>();
    test.StepFrames(1);
    // The canvas order plus the renderer's own order plus one: 40 + 2 + 1. Applied a second time
    // it would reach 84, so the component switches itself off afterwards.
    EXPECT_EQ(renderer->sortingOrder(), 43);
    EXPECT_EQ(renderer->sortingLayerID(), 7);
    EXPECT_FALSE(order->enabled());

    testing_support::LogCapture log;
    // Without a parent there is no canvas to find, and an error is logged.
    SceneObject::Create("loose")->AddComponent<UIEffectOrder>();
    test.StepFrames(2);
    EXPECT_TRUE(log.Contains("canvas not found in parent", LogLevel::Error));
}

TEST(UVMoveTest, ScrollsTheSharedTextureOffsetOnGameTime) {
    testing_support::TestEngine test{0.05};
    SceneObject* object = SceneObject::Create("river");
    auto* renderer = object->AddComponent<MeshRenderer>();
    auto material = Material::Create("Unlit/UVScroll");
    // The test and the renderer share this material. If the component scrolled a private copy, the
    // offset read below would stay unchanged.
    renderer->SetSharedMaterial(material);
    object->AddComponent<UVMove>()->Speed = {0.5f, 0};
    // The first frame adds no scroll, so twenty steps of 0.05 s at speed 0.5 give 0.5.
    test.StepFrames(21);  // 1 s
    EXPECT_NEAR(material->mainTextureOffset().x, 0.5f, 1e-4);
}

TEST(UIFontDirtyTest, KeepsOneInstanceAndRebuildsTheTextsOfARebuiltFont) {
    testing_support::TestEngine test;
    auto* dirty = SceneObject::Create("fonts")->AddComponent<UIFontDirty>();
    SceneObject* second = SceneObject::Create("fonts again");
    second->AddComponent<UIFontDirty>();
    test.StepFrames(1);
    // The later object is removed as a whole, not just its component.
    EXPECT_FALSE(SceneObject::FindByName("fonts again"));
    EXPECT_EQ(UIFontDirty::Instance(), dirty);

    auto* label = SceneObject::CreateWith<RectTransform>("label")->AddComponent<Text>();
    label->SetText("abc");
    (void)label->Mesh();
    // Building the mesh clears the dirty state. Without this the last check could pass though the
    // font callback did nothing.
    ASSERT_FALSE(label->IsDirty());
    dirty->OnFontTextureRebuilt(label->font());
    test.StepFrames(1);
    EXPECT_TRUE(label->IsDirty());
}

TEST(AtsMobileVegatationTest, SwingsTheWindColoursOnRealTime) {
    testing_support::TestEngine test{0.1};
    auto* wind = SceneObject::Create("wind")->AddComponent<AtsMobileVegatation>();
    wind->Wind = {1, 0.5f, 0.25f, 0.5f};
    // Game time stands still, so any swing must come from real time. The scale is global and is
    // set back to 1 at the end.
    Time::SetTimeScale(0);
    test.StepFrames(11);
    const auto r = static_cast<float>(Time::realtimeSinceStartup());
    const Color gust = Shader::GetGlobalColor("_Wind");
    // The colour channels are multiplied by the sine and alpha is passed on unchanged. At r = 1
    // red would be sin(0.75), about 0.68, and green half of that; the grass swings at twice the
    // rate.
    EXPECT_NEAR(gust.r, std::sin(r * 0.75f), 1e-4);
    EXPECT_NEAR(gust.g, 0.5f * std::sin(r * 0.75f), 1e-4);
    EXPECT_EQ(gust.a, 0.5f);
    EXPECT_NEAR(Shader::GetGlobalColor("_GrassWind").r, std::sin(r * 1.5f), 1e-4);
    Time::SetTimeScale(1);
}
