/*
 * Checks emission, ageing, motion and drawing of particles by stepping an engine in frames of
 * fixed length. Each test configures an emitter through the fixture, advances a known time and
 * then reads its particle count or the quads it submits to a draw list. No display is needed, as
 * the vertices are inspected directly.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/TestEngine.h"

namespace {

// Frames of 0.1 s, past the first frame (which has no frame time).
struct ParticleSystemTest : ::testing::Test {
    ParticleSystemTest() { test.StepFrames(1); }

    // Adding the component to an active object would start it playing before its settings were in
    // place, so the object is switched off until then. Emitters made this way start at the world
    // origin.
    engine::ParticleSystem* Emitter(engine::ParticleSettings settings) {
        engine::SceneObject* object = engine::SceneObject::Create("sparks");
        object->SetActive(false);
        auto* emitter = object->AddComponent<engine::ParticleSystem>();
        emitter->SetSettings(std::move(settings));
        object->SetActive(true);  // plays on becoming active
        return emitter;
    }

    testing_support::TestEngine test{0.1};
};

TEST_F(ParticleSystemTest, BurstAppearsAtOnceAndDiesAfterItsLifetime) {
    auto* emitter = Emitter({.bursts = {{0, 12}}, .startLifetime = 0.35f});
    EXPECT_EQ(emitter->particleCount(), 12);
    EXPECT_TRUE(emitter->isPlaying());
    // Three frames make the particles 0.3 s old, still under 0.35; the fourth takes them to 0.4
    // and ends them.
    test.StepFrames(3);
    EXPECT_EQ(emitter->particleCount(), 12);
    test.StepFrames(1);
    EXPECT_EQ(emitter->particleCount(), 0);
    test.StepFrames(10);
    EXPECT_FALSE(emitter->isPlaying()) << "a cycle that does not loop ends";
}

TEST_F(ParticleSystemTest, RateEmitsOverTheCycleAndLoops) {
    // A lifetime of 10 s outlasts the test, so the count is purely what was emitted: 20 per second
    // for one second, then 20 more in a second cycle that runs because of looping. The tolerance
    // of one allows for a particle falling on either side of a frame.
    auto* emitter = Emitter({.duration = 1, .looping = true, .rateOverTime = 20, .startLifetime = 10});
    test.StepFrames(10);
    EXPECT_NEAR(emitter->particleCount(), 20, 1);
    test.StepFrames(10);
    EXPECT_NEAR(emitter->particleCount(), 40, 1);
    emitter->Stop();
    test.StepFrames(5);
    EXPECT_NEAR(emitter->particleCount(), 40, 1) << "stopping keeps what is out";
    emitter->Stop(true);
    EXPECT_EQ(emitter->particleCount(), 0);
}

TEST_F(ParticleSystemTest, GravityColourAndSizeOverLife) {
    auto* emitter = Emitter({.bursts = {{0, 1}},
                             .startLifetime = 2,
                             .startSpeed = 0,
                             .startSize = 1,
                             .startColor = {1, 1, 1, 1},
                             .endColor = {1, 0, 0, 0},
                             .endSize = 0.5f,
                             .gravity = 10});
    test.StepFrames(10);  // one second: half the life
    engine::DrawList list;
    emitter->Submit(list, {});
    ASSERT_EQ(list.items().size(), 1u);
    const auto vertices = list.VerticesOf(list.items()[0]);
    ASSERT_EQ(vertices.size(), 4u);
    // The first two vertices are the lower and upper corners of the left side, so their mean is
    // the particle's centre.
    const float centreY = (vertices[0].y + vertices[1].y) / 2;
    // The exact fall is 10 * 1 * 1 / 2 = 5 units. Stepping in tenths of a second can give anything
    // from 4.5 to 5.5, depending on how speed and position are updated, so the limit is looser.
    EXPECT_LT(centreY, -4) << "fell under gravity";
    EXPECT_NEAR(vertices[2].x - vertices[0].x, 0.75f, 0.02f) << "size halfway from 1 to 0.5";
    // Green and alpha both go from 255 to 0, so halfway is about 128.
    EXPECT_NEAR(vertices[0].g, 128, 4) << "colour halfway from white to clear red";
    EXPECT_NEAR(vertices[0].a, 128, 4);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    auto positions = [](engine::ParticleSystem* emitter) {
        engine::DrawList list;
        emitter->Submit(list, {});
        std::vector<float> xs;
        for (const auto& vertex : list.VerticesOf(list.items().at(0))) xs.push_back(vertex.x);
        return xs;
    };
    const engine::ParticleSettings settings{.bursts = {{0, 5}}, .startSpeed = 3, .spreadAngle = 90, .seed = 42};
    auto* first = Emitter(settings);
    // Both emitters start in the same frame with the same settings, so they are the same age when
    // compared.
    auto* second = Emitter(settings);
    test.StepFrames(2);
    EXPECT_EQ(positions(first), positions(second));
    const auto xs = positions(first);
    EXPECT_NE(xs.front(), xs.back());
}

TEST_F(ParticleSystemTest, ParticlesStayInTheWorldWhenTheEmitterMoves) {
    auto* emitter = Emitter({.bursts = {{0, 1}}, .startLifetime = 5, .startSpeed = 0, .startSize = 1});
    // The burst has already been emitted at the origin when the emitter moves. A particle of size
    // 1 that stays there has its left edge at -0.5; one that followed would have it at 9.5.
    emitter->transform()->SetPosition({10, 0, 0});
    test.StepFrames(1);
    engine::DrawList list;
    emitter->Submit(list, {});
    EXPECT_NEAR(list.VerticesOf(list.items().at(0))[0].x, -0.5f, 1e-5f);
}

}  // namespace
