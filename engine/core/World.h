#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CopyMap.h"
#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class Component;
class RoutineScheduler;
class SceneObject;
class Transform;

// Owns scene objects and runs their lifecycle. The engine has two: the live world of the scenes,
// and the template store, whose objects run no hooks and are only copied from.
//
// Structure never changes under a walk: update passes visit the behaviours listed when the pass
// began (later ones wait for the next pass), removed ones are skipped, and destroyed objects are
// freed only in FreeDestroyed at the end of the frame.
class World {
public:
    enum class Kind { Live, Templates };

    explicit World(Kind kind);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] bool IsTemplateStore() const { return kind_ == Kind::Templates; }

    // The world that SceneObject::Create puts new objects in (the template store while a
    // template is built), and the live world of the running engine.
    [[nodiscard]] static World* Creating();
    static void SetCreating(World* world);
    [[nodiscard]] static World* Live();
    static void SetLive(World* world);

    // The routines of torn-down behaviours are stopped through it (live world only).
    void SetScheduler(RoutineScheduler* scheduler) { scheduler_ = scheduler; }

    SceneObject* NewObject(std::string name);
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // Lifecycle entry points, called by SceneObject, Component, Behaviour and Transform.
    void OnComponentAttached(Component& component);
    void SetActive(SceneObject& object, bool active);
    void SetBehaviourEnabled(Behaviour& behaviour, bool enabled);
    void OnParentChanged(SceneObject& object);
    // A deep copy of `original`'s tree in this world, detached and not yet alive; `copies`
    // learns every original → copy pair, and every Ref the copy holds that pointed into the
    // original tree points at the twin in the copy.
    SceneObject* CopyTree(const SceneObject& original, detail::CopyMap& copies);
    // Called after every tree copy with the copy's root, the pairs and what each reference the
    // copy holds names (for tests that audit copies).
    using CopyAudit = std::function<void(const SceneObject& copy, const detail::CopyMap& copies,
                                         const std::vector<const Object*>& references)>;
    void SetCopyAudit(CopyAudit audit) { copyAudit_ = std::move(audit); }
    // Brings a freshly copied tree to life (Awake, OnEnable) when it is active.
    void ActivateNewTree(SceneObject& root);
    void Destroy(Object& object);
    void Keep(SceneObject& object);

    // Frame passes.
    void FlushStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FreeDestroyed();
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // Destroys every root not kept (with hooks) and frees them at once; the scene switch's job.
    void DestroyUnkept();
    // Destroys and frees everything (with hooks in the live world).
    void DestroyAll();

    [[nodiscard]] size_t behaviourCount() const { return updaters_.size() - holes_; }

private:
    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    void Wake(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void Unlist(Behaviour& behaviour);
    void MarkTree(SceneObject& object);
    void RunTeardownHooks(SceneObject& object);
    void RunTeardownHooks(Component& component);
    void FreeTree(SceneObject& object);
    void CloseFreedSlots();
    SceneObject* CopyObject(const SceneObject& original, detail::CopyMap& copies);
    void CompactUpdaters();
    template <class Hook>
    void RunPass(Hook hook);
    template <class Hook>
    void ForEachAwakeBehaviour(Hook hook);

    Kind kind_;
    RoutineScheduler* scheduler_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Behaviour*> updaters_;  // enabled behaviours of active objects; null = removed
    size_t holes_ = 0;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<SceneObject*> destroyedObjects_;  // roots of destroyed subtrees, freed at frame end
    std::vector<Component*> destroyedComponents_;
    CopyAudit copyAudit_;
};

}  // namespace engine
