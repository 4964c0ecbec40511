/*
 * Simulates particles in world space and submits them as one batch of quads. Update passes the
 * frame's time to Simulate, which moves and removes living particles, then walks the emission
 * cycle and spawns new ones through Emit and EmitOne. Play resets the cycle state that Simulate
 * advances. Submit refills the vertex and index lists from the living particles on each call that
 * finds some.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// A copy takes the settings and sprite but no particles or cycle state: it starts idle, with its
// random sequence back at the seed.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other), settings_(other.settings_), sprite_(other.sprite_), random_(other.settings_.seed) {}

void ParticleSystem::SetSettings(ParticleSettings settings) {
    settings_ = std::move(settings);
    // Simulate walks the bursts with one forward index, so they must be in time order; otherwise
    // an early burst listed behind a late one would wait for it.
    std::sort(settings_.bursts.begin(), settings_.bursts.end(),
              [](const ParticleSettings::Burst& a, const ParticleSettings::Burst& b) { return a.time < b.time; });
    random_.seed(settings_.seed);
}

void ParticleSystem::Play() {
    emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    nextBurst_ = 0;
    // Bursts at the very start go out at once, so a hit shows in the frame it happens.
    Simulate(0);
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::OnEnable() {
    if (settings_.playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(settings_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::EmitOne() {
    // At the cap a particle is dropped, not postponed: Simulate has already taken it off
    // rateCarry_ or moved past its burst.
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
    std::uniform_real_distribution<float> unit(0, 1);
    const Transform* t = transform();
    const Vector3 origin = t ? t->position() : Vector3{};
    const Vector3 up = t ? t->up() : Vector3::Up();
    const float baseAngle = std::atan2(up.y, up.x);
    const float spread = settings_.spreadAngle * Mathf::Deg2Rad;
    // Shifting the random value to -0.5..0.5 centres the fan on the up direction: a spread of 90
    // degrees reaches 45 to either side.
    const float angle = baseAngle + (unit(random_) - 0.5f) * spread;
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    // The square root spreads the start points evenly over the area; a plain random radius would
    // crowd them at the centre.
    const float radius = settings_.shapeRadius * std::sqrt(unit(random_));
    // The start offset lies along the flight direction. The lifetime is kept above zero because
    // Submit divides by it.
    particles_.push_back(Particle{.position = Vector2{origin.x, origin.y} + direction * radius,
                                  .velocity = direction * settings_.startSpeed,
                                  .age = 0,
                                  .lifetime = std::max(settings_.startLifetime, 1e-3f)});
}

void ParticleSystem::Simulate(float seconds) {
    seconds = std::max(seconds, 0.0f);
    // Living particles move before any are emitted, so those spawned in this call stay at age 0
    // until the next one.
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= settings_.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) return;
    // The lower bound keeps the loop below advancing; a looping cycle of zero length would never
    // use up the remaining time.
    const float duration = std::max(settings_.duration, 1e-3f);
    float remaining = seconds;
    // Walk the cycle, restarting it while looping, emitting bursts and rate as time passes.
    while (true) {
        // Splits the time at the cycle's end. Looping with duration 1, cycleTime_ 0.9 and 0.3
        // seconds to go, it takes 0.1, restarts, then takes 0.2.
        const float step = std::min(remaining, duration - cycleTime_);
        cycleTime_ += step;
        remaining -= step;
        while (nextBurst_ < settings_.bursts.size() && settings_.bursts[nextBurst_].time <= cycleTime_) {
            Emit(settings_.bursts[nextBurst_++].count);
        }
        // The carry keeps low rates exact across short frames: 50 per second over 0.03 seconds is
        // 1.5, so one is emitted and 0.5 stays owed.
        rateCarry_ += settings_.rateOverTime * step;
        const int due = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(due);
        Emit(due);
        if (cycleTime_ < duration) break;
        if (!settings_.looping) {
            emitting_ = false;
            break;
        }
        cycleTime_ = 0;
        nextBurst_ = 0;
        // When the time ends exactly with the cycle, bursts at time 0 of the new cycle go out on
        // the next call.
        if (remaining <= 0) break;
    }
}

void ParticleSystem::Submit(DrawList& list, const SortKey& key) {
    if (particles_.empty()) return;
    vertices_.clear();
    indices_.clear();
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sprite_) {
        const Vector4 uv = sprite_->uv();
        u0 = uv.x, v0 = uv.y, u1 = uv.z, v1 = uv.w;
    }
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const Color32 color(Color::Lerp(settings_.startColor, settings_.endColor, life));
        // endSize is a factor on startSize: 0.2 with endSize 0.5 has an edge of 0.15 at half life,
        // so half is 0.075.
        const float half = 0.5f * settings_.startSize * Mathf::Lerp(1.0f, settings_.endSize, life);
        const float x0 = particle.position.x - half, x1 = particle.position.x + half;
        const float y0 = particle.position.y - half, y1 = particle.position.y + half;
        // Indices count from the start of the shared list: the second particle has base 4 and uses
        // 4, 5, 6, 6, 7, 4.
        const int base = static_cast<int>(vertices_.size());
        vertices_.push_back({x0, y0, color.r, color.g, color.b, color.a, u0, v0});
        vertices_.push_back({x0, y1, color.r, color.g, color.b, color.a, u0, v1});
        vertices_.push_back({x1, y1, color.r, color.g, color.b, color.a, u1, v1});
        vertices_.push_back({x1, y0, color.r, color.g, color.b, color.a, u1, v0});
        for (int corner : {0, 1, 2, 2, 3, 0}) indices_.push_back(base + corner);
    }
    list.Submit(DrawSubmission{.key = key,
                               .objectLayer = sceneObject() ? sceneObject()->layer() : 0,
                               .material = sharedMaterial(),
                               .texture = sprite_ ? sprite_->texture() : Texture::White(),
                               .vertices = vertices_,
                               .indices = indices_});
}

}  // namespace engine
