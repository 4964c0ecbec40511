/*
 * Wraps the static hooks so that callers need not test them: a wrapper calls its hook when one is
 * set, and otherwise does nothing, logs, returns a neutral value or, for sounds, plays the clip
 * itself. The hooks are shared by the whole program, so a function stays in force until it is
 * replaced or Reset clears it.
 */
#include "game/play/PlayHooks.h"

#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace Game {

namespace {

// Without an effects channel a clip plays once on a source of its own, kept across scenes. Each
// path is read once; a missing clip is logged once and stays silent.
void PlayOnOwnSource(const std::string& clipPath) {
    static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clips;
    static engine::Ref<engine::AudioSource> source;
    // A new entry starts as a null clip and stays in the map even if no file is found, so later
    // calls for that path skip both the search and the warning.
    auto [entry, added] = clips.try_emplace(clipPath);
    if (added) {
        if (auto file = engine::Resources::FindFile(clipPath, {".wav", ".ogg"}))
            entry->second = engine::AudioClip::Load(file->string());
        else
            engine::Debug::LogWarning("No sound at \"" + clipPath + "\"");
    }
    if (!entry->second) return;
    // Made only when the first playable clip arrives; DontDestroyOnLoad keeps the object, and with
    // it this static ref, usable after a scene change.
    if (!source) {
        engine::SceneObject* object = engine::SceneObject::Create("PlaySfx");
        engine::DontDestroyOnLoad(object);
        source = object->AddComponent<engine::AudioSource>();
    }
    source->PlayOneShot(entry->second);
}

}  // namespace

void PlayHooks::CallCellExplosion(engine::Vector3 position) {
    if (CellExplosion) CellExplosion(position);
}

void PlayHooks::CallDiamondStatistics(std::string_view kind, std::string_view reason, int amount) {
    if (DiamondStatistics) {
        DiamondStatistics(kind, reason, amount);
        return;
    }
    // The views are turned into strings because + does not join a std::string and a string_view.
    engine::Debug::Log("Diamond record: " + std::string(kind) + " " + std::string(reason) + " " +
                       std::to_string(amount));
}

void PlayHooks::CallDifferentModleStatics(std::string_view key) {
    if (DifferentModleStatics) {
        DifferentModleStatics(key);
        return;
    }
    engine::Debug::Log("Mode statistic: " + std::string(key));
}

bool PlayHooks::PassFirstPlayer() { return IsPassFirstPlayer ? IsPassFirstPlayer() : true; }

bool PlayHooks::SuperFocus() { return IsSuperFocus ? IsSuperFocus() : false; }

void PlayHooks::CallShowBeginnerGuide2() {
    if (ShowBeginnerGuide2) {
        ShowBeginnerGuide2();
        return;
    }
    engine::Debug::Log("Beginner guide 2 is not available");
}

std::shared_ptr<engine::Sprite> PlayHooks::CallBallSkin() { return BallSkin ? BallSkin() : nullptr; }

void PlayHooks::CallPlaySfx(const std::string& clipPath) {
    // A set hook takes over completely: the clip cache and the missing-file warning above are then
    // bypassed.
    if (PlaySfx)
        PlaySfx(clipPath);
    else
        PlayOnOwnSource(clipPath);
}

bool PlayHooks::UsingHammer() { return IsUsingHammer ? IsUsingHammer() : false; }

void PlayHooks::CallHammerCell(Cell& cell) {
    if (HammerCell) HammerCell(cell);
}

// A hook added to the struct must be cleared here too, or it carries over from one test to the
// next. The clip cache and the sound source are not touched.
void PlayHooks::Reset() {
    CellExplosion = nullptr;
    DiamondStatistics = nullptr;
    DifferentModleStatics = nullptr;
    IsPassFirstPlayer = nullptr;
    IsSuperFocus = nullptr;
    ShowBeginnerGuide2 = nullptr;
    BallSkin = nullptr;
    PlaySfx = nullptr;
    IsUsingHammer = nullptr;
    HammerCell = nullptr;
}

}  // namespace Game
