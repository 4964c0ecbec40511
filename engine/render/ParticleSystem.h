#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

// How an emitter behaves. Kept by the emitter (a copy).
struct ParticleSettings {
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 10;
    };

    float duration = 1;           // seconds of one emission cycle
    bool looping = false;         // start the cycle again at its end
    bool playOnAwake = true;      // play whenever the object becomes active
    float rateOverTime = 0;       // particles per second during the cycle
    std::vector<Burst> bursts{};  // particles at once at set times of the cycle
    float startLifetime = 1;      // seconds
    float startSpeed = 2;         // world units per second
    float startSize = 0.2f;       // world units, edge of the particle's square
    Color startColor = Color::White();
    Color endColor = Color::White();  // colour at the end of life (linear from startColor)
    float endSize = 1;            // size at the end of life, times startSize
    float gravity = 0;            // world units per second², pulling down
    float spreadAngle = 360;      // degrees of the fan around the object's up direction
    float shapeRadius = 0;        // particles start on a disc of this radius around the object
    int maxParticles = 1000;
    bool useUnscaledTime = false; // run on real time (also while the game is paused)
    std::uint32_t seed = 1;       // the emitter's own random sequence
};

// A particle emitter good for hits and breaks: bursts and a steady rate, particles that fly
// straight out in a fan, fall under gravity, and fade in colour and size over their life.
// Particles live in world space: moving the emitter leaves emitted particles where they are.
// Drawn as squares of the sprite (or plain squares without one) in one draw item.
//
//   auto* sparks = object->AddComponent<engine::ParticleSystem>();
//   sparks->SetSettings({.bursts = {{0, 12}}, .startSpeed = 3, .endColor = {1, 1, 1, 0}, .gravity = 9});
class ParticleSystem final : public Renderer {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    [[nodiscard]] const ParticleSettings& settings() const { return settings_; }
    void SetSettings(ParticleSettings settings);
    [[nodiscard]] const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    // Starts the cycle from its beginning (particles already out go on).
    void Play();
    // Stops emitting; particles already out live on unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles at once.
    void Emit(int count);
    // Emitting, or particles still alive.
    [[nodiscard]] bool isPlaying() const { return emitting_ || !particles_.empty(); }
    [[nodiscard]] bool isEmitting() const { return emitting_; }
    [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }

    // Advances by `seconds` (Update does this with the frame's time).
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override { Stop(true); }
    void Update() override;
    void Submit(DrawList& list, const SortKey& key) override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
    };

    void EmitOne();

    ParticleSettings settings_;
    std::shared_ptr<Sprite> sprite_;
    std::vector<Particle> particles_;
    std::mt19937 random_{1};
    bool emitting_ = false;
    float cycleTime_ = 0;      // seconds into the current cycle
    float rateCarry_ = 0;      // fractional particles owed by the rate
    std::size_t nextBurst_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
