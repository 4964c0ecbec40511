#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <new>

#include <box2d/box2d.h>

#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

// The play field under load: 500 elastic balls in a field of 7 × 9 bricks inside four walls,
// 600 fixed steps of 0.02 s, once through the engine (components, sync, write-back, contact
// delivery to a behaviour on every ball and brick) and once through raw Box2D with the same bodies
// and a listener that counts begins. Balls do not collide with each other, as in the game.
// The engine run also counts operator-new calls per step once the field is in motion.

namespace {

size_t allocations = 0;

constexpr int kBalls = 500;
constexpr int kColumns = 7;
constexpr int kRows = 9;
constexpr int kSteps = 600;
constexpr float kStep = 0.02f;
constexpr float kHalfWidth = 2.81f;
constexpr float kHalfHeight = 5.0f;
constexpr float kBallRadius = 0.08f;
constexpr float kBallSpeed = 10.0f;
constexpr int kBallLayer = 8;

struct Box {
    b2Vec2 center;
    b2Vec2 size;
};

std::vector<Box> FieldBoxes() {
    std::vector<Box> boxes = {{{-kHalfWidth - 0.5f, 0}, {1, 2 * kHalfHeight + 2}},
                              {{kHalfWidth + 0.5f, 0}, {1, 2 * kHalfHeight + 2}},
                              {{0, -kHalfHeight - 0.5f}, {2 * kHalfWidth + 2, 1}},
                              {{0, kHalfHeight + 0.5f}, {2 * kHalfWidth + 2, 1}}};
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            boxes.push_back({{-2.4f + 0.8f * column, 4.2f - 0.8f * row}, {0.7f, 0.7f}});
    return boxes;
}

// Start point and velocity of ball i: spread over the bottom band, fanned over 140 degrees.
void BallStart(int i, b2Vec2& position, b2Vec2& velocity) {
    position = {-2.6f + 5.2f * static_cast<float>(i % 50) / 49.0f, -4.7f + 0.15f * static_cast<float>(i / 50)};
    const float angle = 0.35f + 2.44f * static_cast<float>((i * 37) % kBalls) / kBalls;
    velocity = {kBallSpeed * std::cos(angle), kBallSpeed * std::sin(angle)};
}

struct CountContacts : engine::Behaviour {
    void OnCollisionEnter2D(const engine::Collision2D& collision) override {
        ++count;
        benchmark::DoNotOptimize(collision.contactCount());
    }
    int count = 0;
};

void BM_FieldThroughEngine(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>(
            engine::EngineOptions{.clock = std::make_unique<engine::FixedClock>(kStep), .dataPath = {}, .fixedDeltaTime = kStep});
        engine::Physics2D::SetGravity({0, 0});
        engine::Physics2D::IgnoreLayerCollision(kBallLayer, kBallLayer, true);
        std::vector<CountContacts*> counters;
        for (const Box& box : FieldBoxes()) {
            engine::SceneObject* object = engine::SceneObject::Create("brick");
            object->transform()->SetPosition({box.center.x, box.center.y, 0});
            object->AddComponent<engine::BoxCollider2D>()->SetSize({box.size.x, box.size.y});
            counters.push_back(object->AddComponent<CountContacts>());
        }
        for (int i = 0; i < kBalls; ++i) {
            b2Vec2 position, velocity;
            BallStart(i, position, velocity);
            engine::SceneObject* object = engine::SceneObject::Create("ball");
            object->SetLayer(kBallLayer);
            object->transform()->SetPosition({position.x, position.y, 0});
            auto* body = object->AddComponent<engine::Rigidbody2D>();
            body->SetGravityScale(0);
            body->SetVelocity({velocity.x, velocity.y});
            auto* circle = object->AddComponent<engine::CircleCollider2D>();
            circle->SetRadius(kBallRadius);
            circle->SetMaterial({.bounciness = 1, .friction = 0});
            counters.push_back(object->AddComponent<CountContacts>());
        }
        engine->RunFrame();  // the first frame has no time: no step
        state.ResumeTiming();

        size_t steadyAllocations = 0;
        for (int step = 0; step < kSteps; ++step) {
            const size_t before = allocations;
            engine->RunFrame();
            if (step >= kSteps / 2) steadyAllocations += allocations - before;
        }

        state.PauseTiming();
        long contacts = 0;
        for (const CountContacts* counter : counters) contacts += counter->count;
        state.counters["callbacks"] = static_cast<double>(contacts);  // both sides of each contact
        state.counters["allocs/step"] = static_cast<double>(steadyAllocations) / (kSteps / 2);
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FieldThroughEngine)->Unit(benchmark::kMillisecond)->Iterations(5);

class CountBegins final : public b2ContactListener {
public:
    void BeginContact(b2Contact*) override { ++count; }
    long count = 0;
};

void BM_FieldThroughRawBox2D(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0, 0));
        CountBegins listener;
        world->SetContactListener(&listener);
        for (const Box& box : FieldBoxes()) {
            b2BodyDef def;
            def.position = box.center;
            b2Body* body = world->CreateBody(&def);
            b2PolygonShape shape;
            shape.SetAsBox(box.size.x / 2, box.size.y / 2);
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.density = 1;
            body->CreateFixture(&fixture);
        }
        for (int i = 0; i < kBalls; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.gravityScale = 0;
            BallStart(i, def.position, def.linearVelocity);
            b2Body* body = world->CreateBody(&def);
            b2CircleShape shape;
            shape.m_radius = kBallRadius;
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.density = 1;
            fixture.friction = 0;
            fixture.restitution = 1;
            fixture.restitutionThreshold = 0.01f;
            fixture.filter.categoryBits = 0x0002;
            fixture.filter.maskBits = 0xFFFF & ~0x0002;
            body->CreateFixture(&fixture);
        }
        state.ResumeTiming();

        for (int step = 0; step < kSteps; ++step) world->Step(kStep, 8, 3);

        state.PauseTiming();
        state.counters["begins"] = static_cast<double>(listener.count);
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FieldThroughRawBox2D)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// Counts every operator-new call of the process (Box2D allocates with malloc and is not counted).
// The replacement pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
