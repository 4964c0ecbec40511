/*
 * Builds the playfield's effects in code and registers a builder for each under the path
 * EffectManager holds for it. A builder starts with a root object that carries the lifetime and
 * the sound, then hangs fading flashes and particle bursts below it as children. Row, column and X
 * effects share one line builder that differs only in its angles; the others combine a round flash
 * with falling shards. The root's time has to outlast the slowest child, because the children have
 * no lifetime of their own here.
 */
#include "game/playfield/EffectTemplates.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "framework/resources/BundleAssets.h"
#include "game/effects/AutoAudioPlay.h"
#include "game/effects/AutoDespawn.h"
#include "game/effects/EffectFade.h"
#include "game/effects/EffectManager.h"
#include "game/play/PlayfieldSprites.h"

namespace Game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr int kEffectOrder = 30;  // above cells, balls and dots
// Equal to the widest play area GameManager allows (kMaxPlayWidth); change both together, or the
// beams no longer span the full row.
constexpr float kPlayWidth = 5.62f;
constexpr Color kClearBlue{0.55f, 0.85f, 1.0f, 0.95f};
constexpr Color kSparkWhite{1.0f, 0.97f, 0.85f, 1.0f};
constexpr Color kBlastOrange{1.0f, 0.55f, 0.18f, 1.0f};
constexpr Color kEmberYellow{1.0f, 0.85f, 0.3f, 1.0f};
constexpr float kSoundVolume = 0.45f;  // several effects and the music may sound at once

// The sound source sits on the root rather than on a child, so each effect plays one clip however
// many flashes and emitters it has.
SceneObject* Root(const char* name, const char* clipPath, float seconds) {
    SceneObject* root = SceneObject::Create(name);
    root->AddComponent<AutoDespawn>()->delay = seconds;
    auto* source = root->AddComponent<engine::AudioSource>();
    source->SetClip(framework::BundleAsset<engine::AudioClip>::Builtin(clipPath));
    source->SetVolume(kSoundVolume);
    root->AddComponent<AutoAudioPlay>();
    return root;
}

// The rotation is local, so whatever is hung below a turned child can be laid out along that
// child's own x axis.
SceneObject* Child(SceneObject* parent, const char* name, float degrees = 0) {
    SceneObject* child = SceneObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, degrees));
    return child;
}

// The sprites are one world unit wide, so the from and to scales read directly as sizes in world
// units. The tint is handed to EffectFade and not set on the renderer.
void AddFlash(SceneObject* parent, const char* spriteName, Color color, Vector3 from, Vector3 to, float seconds,
              float degrees = 0) {
    SceneObject* flash = Child(parent, "Flash", degrees);
    auto* renderer = flash->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(PlayfieldSprite(spriteName));
    renderer->SetSortingOrder(kEffectOrder);
    auto* fade = flash->AddComponent<EffectFade>();
    fade->sprite = renderer;
    fade->color = color;
    fade->startScale = from;
    fade->endScale = to;
    fade->seconds = seconds;
}

// The position is in the parent's axes: below a turned parent, an x offset moves the emitter along
// the turned line.
void AddParticles(SceneObject* parent, engine::ParticleSettings settings, const char* spriteName,
                  Vector3 localPosition = {}, float degrees = 0) {
    SceneObject* emitter = Child(parent, "Particles", degrees);
    emitter->transform()->SetLocalPosition(localPosition);
    auto* particles = emitter->AddComponent<engine::ParticleSystem>();
    particles->SetSettings(std::move(settings));
    particles->SetSprite(PlayfieldSprite(spriteName));
    // One order above the flashes (31 against 30), so particles are not hidden behind the flash
    // they start from.
    particles->SetSortingOrder(kEffectOrder + 1);
}

// The whole count leaves in one burst at time 0. The end colour has zero alpha and a blue tint, so
// sparks cool from white towards the beam's colour as they vanish.
engine::ParticleSettings Sparks(int count, std::uint32_t seed) {
    return {.duration = 0.1f,
            .bursts = {{0, count}},
            .startLifetime = 0.45f,
            .startSpeed = 1.6f,
            .startSize = 0.14f,
            .startColor = kSparkWhite,
            .endColor = {kClearBlue.r, kClearBlue.g, kClearBlue.b, 0},
            .endSize = 0.3f,
            .spreadAngle = 360,
            .shapeRadius = 0.15f,
            .seed = seed};
}

// A beam across the play area along a line at `degrees`, with sparks along it.
SceneObject* LineEffect(const char* name, std::initializer_list<float> lines) {
    SceneObject* root = Root(name, "Audio/clear", 1.0f);
    // Each emitter takes the next seed, so neighbours don't show the same pattern: 11 to 17 on the
    // first line, 18 to 24 on the second one of an X.
    std::uint32_t seed = 11;
    for (float degrees : lines) {
        // Diagonals need more length: 5.62 × 1.5 = 8.43 covers the diagonal of a square of the
        // play width (about 7.95). The exact comparison works because the angles come in as the
        // literals 0 and 90.
        const float length = degrees == 0 || degrees == 90 ? kPlayWidth : kPlayWidth * 1.5f;
        AddFlash(root, "Beam", kClearBlue, {0.6f, 0.5f, 1}, {length, 3.0f, 1}, 0.45f, degrees);
        SceneObject* line = Child(root, "Sparks", degrees);
        // Seven emitters, one seventh of the length apart. On a row that is about 0.8 units, with
        // the outer ones at ±2.41, half a step inside the beam's ends.
        for (int i = -3; i <= 3; ++i)
            AddParticles(line, Sparks(5, seed++), "Spark", {static_cast<float>(i) * length / 7.0f, 0, 0});
    }
    return root;
}

// Unlike the sparks, shards keep their hue and lose only alpha, and gravity pulls them down.
engine::ParticleSettings Shards(int count, Color color, float speed, std::uint32_t seed) {
    return {.duration = 0.1f,
            .bursts = {{0, count}},
            .startLifetime = 0.6f,
            .startSpeed = speed,
            .startSize = 0.13f,
            .startColor = color,
            .endColor = {color.r, color.g, color.b, 0},
            .endSize = 0.5f,
            .gravity = 6,
            .spreadAngle = 360,
            .shapeRadius = 0.2f,
            .seed = seed};
}

// Shards can live until 0.7 s (0.1 s of emission plus 0.6 s of life), so 0.8 s lets the last one
// finish.
SceneObject* CellExplosion() {
    SceneObject* root = Root("CellExplosion", "Audio/break", 0.8f);
    AddFlash(root, "Spark", kSparkWhite, {0.3f, 0.3f, 1}, {1.1f, 1.1f, 1}, 0.25f);
    AddParticles(root, Shards(12, kSparkWhite, 2.4f, 3), "Shard");
    return root;
}

SceneObject* HammerEffect() {
    SceneObject* root = Root("HammerEffect", "Audio/break", 1.0f);
    AddFlash(root, "Spark", kEmberYellow, {0.4f, 0.4f, 1}, {1.8f, 1.8f, 1}, 0.4f);
    AddParticles(root, Shards(18, kEmberYellow, 3.0f, 5), "Shard");
    return root;
}

// The small yellow flash ends at 0.3 s while the wide orange one grows on until 0.5 s, giving a
// hot core inside a larger blast.
SceneObject* BombEffect() {
    SceneObject* root = Root("BombEffect", "Audio/bomb", 1.2f);
    AddFlash(root, "Spark", kBlastOrange, {0.5f, 0.5f, 1}, {3.2f, 3.2f, 1}, 0.5f);
    AddFlash(root, "Spark", kEmberYellow, {0.3f, 0.3f, 1}, {1.6f, 1.6f, 1}, 0.3f);
    AddParticles(root, Shards(28, kEmberYellow, 4.5f, 7), "Spark");
    AddParticles(root, Shards(14, kBlastOrange, 2.5f, 9), "Shard");
    return root;
}

}  // namespace

// LineEffect takes arguments and so needs a lambda around it; the other builders already have the
// plain form and are passed as they are.
void RegisterEffectTemplates() {
    engine::Resources::RegisterTemplate(EffectManager::RowEffectPath, [] { return LineEffect("RowEffect", {0}); });
    engine::Resources::RegisterTemplate(EffectManager::ColumnEffectPath,
                                        [] { return LineEffect("ColumnEffect", {90}); });
    engine::Resources::RegisterTemplate(EffectManager::XEffectPath, [] { return LineEffect("XEffect", {45, -45}); });
    engine::Resources::RegisterTemplate(EffectManager::HammerEffectPath, HammerEffect);
    engine::Resources::RegisterTemplate(EffectManager::BombEffectPath, BombEffect);
    engine::Resources::RegisterTemplate(EffectManager::CellExplosionPath, CellExplosion);
}

}  // namespace Game
