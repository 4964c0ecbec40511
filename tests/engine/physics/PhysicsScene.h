#pragma once

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/TestEngine.h"

// Small scene builders and a contact recorder shared by the physics tests.
namespace physics_test {

inline constexpr engine::PhysicsMaterial2D kElastic{.bounciness = 1.0f, .friction = 0.0f};

// One fixed step of 0.02 s per frame (the first frame has no time and runs none).
struct Stepper {
    testing_support::TestEngine test{0.02, 0.02f};
    void Steps(int count) { test.StepFrames(count); }
};

// A static box (a collider without a body).
inline engine::BoxCollider2D* MakeBox(const std::string& name, engine::Vector2 position, engine::Vector2 size) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->transform()->SetPosition(engine::Vector3(position));
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    return box;
}

// A dynamic, gravity-free, elastic ball.
inline engine::Rigidbody2D* MakeBall(const std::string& name, engine::Vector2 position, engine::Vector2 velocity,
                                     float radius = 0.1f) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->transform()->SetPosition(engine::Vector3(position));
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetVelocity(velocity);
    auto* circle = object->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetMaterial(kElastic);
    return body;
}

// Appends "<hook> <other object's name>" for every physics hook it gets, with the step it came in.
class ContactLog : public engine::Behaviour {
public:
    struct Entry {
        std::string text;
        int frame;
    };

    void OnCollisionEnter2D(const engine::Collision2D& collision) override { Note("enter", collision); }
    void OnCollisionStay2D(const engine::Collision2D& collision) override { Note("stay", collision); }
    void OnCollisionExit2D(const engine::Collision2D& collision) override { Note("exit", collision); }
    void OnTriggerEnter2D(engine::Collider2D& other) override { Add("trigger-enter " + other.sceneObject()->name()); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Add("trigger-exit " + other.sceneObject()->name()); }

    [[nodiscard]] std::vector<std::string> Texts(const std::string& prefix = "") const {
        std::vector<std::string> texts;
        for (const Entry& entry : entries)
            if (entry.text.starts_with(prefix)) texts.push_back(entry.text);
        return texts;
    }

    std::vector<Entry> entries;
    std::vector<engine::Collision2D> collisions;  // every collision hook's argument, in order

private:
    void Note(const char* hook, const engine::Collision2D& collision) {
        collisions.push_back(collision);
        engine::SceneObject* other = collision.sceneObject();
        Add(std::string(hook) + " " + (other ? other->name() : "?"));
    }
    void Add(std::string text) { entries.push_back({std::move(text), engine::Time::frameCount()}); }
};

}  // namespace physics_test
