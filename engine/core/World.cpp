/*
 * Turns requests to attach, switch, reparent and destroy into hook calls, and keeps the lists the
 * frame passes walk. Activate and Deactivate carry a change down the tree; Wake and Enable run
 * each component's hooks, and Enable also lists a behaviour for updates and queues its Start,
 * which FlushStarts runs. Destroy only marks and queues; FreeDestroyed later runs the teardown
 * hooks, frees the trees and closes the gaps. A hook can call back into any of this, so flags are
 * set before hooks run, state is read again after them, and child lists are copied before they are
 * walked.
 */
#include "engine/core/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

World* creatingWorld = nullptr;
World* liveWorld = nullptr;

// A component that is not a Behaviour has no enabled switch and counts as on.
bool IsOn(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->enabled();
}

// Looking at the direct parent is enough, because its own activeInHierarchy already takes its
// ancestors into account. A root counts as having an active parent.
bool ParentActive(const SceneObject& object) {
    const Transform* parent = object.transform()->parent();
    return !parent || parent->sceneObject()->activeInHierarchy();
}

}  // namespace

World::World(Kind kind) : kind_(kind) {}

World::~World() {
    // Teardown comes before the pointers are cleared, so OnDisable and OnDestroy hooks can still
    // reach this world through Live().
    DestroyAll();
    if (creatingWorld == this) creatingWorld = nullptr;
    if (liveWorld == this) liveWorld = nullptr;
}

World* World::Creating() { return creatingWorld; }
void World::SetCreating(World* world) { creatingWorld = world; }
World* World::Live() { return liveWorld; }
void World::SetLive(World* world) { liveWorld = world; }

SceneObject* World::NewObject(std::string name) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), this));
    SceneObject* created = object.get();
    // The slot is the object's index in objects_, which lets FreeTree release it without a search.
    // The world owns the object; the returned pointer is only borrowed.
    created->storeSlot_ = static_cast<int>(objects_.size());
    objects_.push_back(std::move(object));
    return created;
}

void World::OnComponentAttached(Component& component) {
    SceneObject& object = *component.sceneObject();
    // On an inactive object nothing runs now; Activate wakes the component when the object comes
    // alive.
    if (IsTemplateStore() || object.IsDestroyed() || !object.activeInHierarchy()) return;
    Wake(component);
    // Awake may have switched off or destroyed its own object or component, so the conditions are
    // tested again before OnEnable.
    if (IsOn(component) && object.activeInHierarchy() && !component.IsDestroyed()) Enable(component);
}

void World::Wake(Component& component) {
    if (component.awoken_) return;
    // Set before the hook, so that an activation triggered from inside Awake does not run Awake a
    // second time.
    component.awoken_ = true;
    GuardedCall(component, "Awake", [&] { component.Awake(); });
}

void World::Enable(Component& component) {
    GuardedCall(component, "OnEnable", [&] { component.OnEnable(); });
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    // OnEnable may have disabled or destroyed the behaviour; listing it regardless would let it
    // receive updates while off.
    if (!behaviour || component.IsDestroyed() || !behaviour->isActiveAndEnabled()) return;
    if (behaviour->receivesUpdates_ && behaviour->updateSlot_ < 0) {
        behaviour->updateSlot_ = static_cast<int>(updaters_.size());
        updaters_.push_back(behaviour);
    }
    // started_ holds for the behaviour's whole life and startQueued_ while it waits, so enabling
    // it repeatedly neither repeats Start nor queues it twice.
    if (!behaviour->started_ && !behaviour->startQueued_) {
        behaviour->startQueued_ = true;
        pendingStarts_.emplace_back(behaviour);
    }
}

void World::Disable(Component& component) {
    // Only the update listing is withdrawn. A queued Start stays in pendingStarts_, and
    // FlushStarts drops it if the behaviour is still off by then.
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) Unlist(*behaviour);
    GuardedCall(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::Unlist(Behaviour& behaviour) {
    if (behaviour.updateSlot_ < 0) return;
    // The slot is nulled rather than erased because a pass may be indexing updaters_ right now,
    // and erasing would shift later entries and falsify their updateSlot_. With A, B, C listed,
    // removing B leaves A, null, C and one hole, so behaviourCount gives 2.
    updaters_[behaviour.updateSlot_] = nullptr;
    behaviour.updateSlot_ = -1;
    ++holes_;
}

// Awake and OnEnable per component in order, then the children; a hook that deactivates the
// object again ends the walk.
void World::Activate(SceneObject& object) {
    object.activeInHierarchy_ = true;
    if (!IsTemplateStore()) {
        // Indexed, with the size read each time, because a hook can add components and so
        // reallocate the vector.
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Component& component = *object.components_[i];
            if (component.IsDestroyed()) continue;
            Wake(component);
            if (!object.activeInHierarchy_) return;
            if (IsOn(component) && !component.IsDestroyed()) Enable(component);
            if (!object.activeInHierarchy_) return;
        }
    }
    // A copy, since a hook may reparent children and change the list during the walk.
    std::vector<Transform*> children = object.transform_->children();
    for (Transform* child : children) {
        SceneObject& childObject = *child->sceneObject();
        // An earlier sibling's hook may already have activated, switched off or destroyed this
        // child, or switched off the parent, so everything is tested just before the descent.
        if (childObject.activeSelf_ && !childObject.activeInHierarchy_ && !childObject.IsDestroyed() &&
            object.activeInHierarchy_)
            Activate(childObject);
    }
}

void World::Deactivate(SceneObject& object) {
    // Cleared before the hooks, so OnDisable already sees the object as inactive.
    object.activeInHierarchy_ = false;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // Rises for every behaviour here, even one that is disabled or never woken, and before its
        // OnDisable runs.
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) ++behaviour->activationEpoch_;
        // Destroyed components are passed over because RunTeardownHooks deals with theirs.
        if (!IsTemplateStore() && component.awoken_ && IsOn(component) && !component.IsDestroyed())
            Disable(component);
    }
    std::vector<Transform*> children = object.transform_->children();
    for (Transform* child : children)
        if (child->sceneObject()->activeInHierarchy_) Deactivate(*child->sceneObject());
}

void World::SetActive(SceneObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    // Switching on a child of an inactive parent changes only activeSelf_: nowActive stays false,
    // equal to activeInHierarchy_, and no hook runs. Activate reads activeSelf_ when the parent
    // comes alive later.
    bool nowActive = active && ParentActive(object);
    if (nowActive == object.activeInHierarchy_) return;
    if (object.IsDestroyed()) {
        object.activeInHierarchy_ = nowActive;
        return;
    }
    nowActive ? Activate(object) : Deactivate(object);
}

// Reparenting leaves activeSelf_ alone, so hooks run only if the new parent flips the combined
// state; a move between two active parents is silent.
void World::OnParentChanged(SceneObject& object) {
    bool nowActive = object.activeSelf_ && ParentActive(object);
    if (nowActive == object.activeInHierarchy_ || object.IsDestroyed()) return;
    nowActive ? Activate(object) : Deactivate(object);
}

void World::ActivateNewTree(SceneObject& root) {
    if (root.activeSelf_ && ParentActive(root)) Activate(root);
}

void World::SetBehaviourEnabled(Behaviour& behaviour, bool enabled) {
    if (behaviour.enabled_ == enabled) return;
    // Stored even when the object is inactive, since Activate reads it later through IsOn. It must
    // precede Enable, which lists the behaviour only if it is active and enabled.
    behaviour.enabled_ = enabled;
    SceneObject* object = behaviour.sceneObject();
    if (IsTemplateStore() || !object || behaviour.IsDestroyed() || !object->activeInHierarchy_) return;
    enabled ? Enable(behaviour) : Disable(behaviour);
}

void World::Destroy(Object& target) {
    // A second call does nothing, so the same target is not queued twice.
    if (target.IsDestroyed()) return;
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        MarkTree(*object);
        destroyedObjects_.push_back(object);
        return;
    }
    auto* component = dynamic_cast<Component*>(&target);
    if (!component) return;
    // Every tree walk here goes through the object's transform_, so an object cannot live on
    // without one.
    if (dynamic_cast<Transform*>(component)) {
        Debug::LogError("Destroy: the transform of " + component->sceneObject()->ToString() +
                        " cannot be destroyed; destroy the object instead");
        return;
    }
    component->MarkDestroyed();
    // Updates stop at once, even within the running pass; the teardown hooks wait for
    // FreeDestroyed.
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) Unlist(*behaviour);
    destroyedComponents_.push_back(component);
}

// Marks the whole subtree immediately, while Destroy queues only its root. A child already
// destroyed is skipped because its own subtree was marked then.
void World::MarkTree(SceneObject& object) {
    object.MarkDestroyed();
    for (auto& component : object.components_) {
        component->MarkDestroyed();
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) Unlist(*behaviour);
    }
    for (Transform* child : object.transform_->children())
        if (!child->sceneObject()->IsDestroyed()) MarkTree(*child->sceneObject());
}

void World::Keep(SceneObject& object) {
    // The flag goes on the root because DestroyUnkept looks only at roots; keeping a child
    // therefore keeps its whole tree.
    SceneObject* root = object.transform_->root()->sceneObject();
    root->kept_ = true;
}

void World::FlushStarts() {
    while (!pendingStarts_.empty()) {
        // Start may enable further behaviours, which queue into the emptied pendingStarts_ and are
        // started by the next turn of the loop, still within this call.
        std::vector<Ref<Behaviour>> batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (Ref<Behaviour>& queued : batch) {
            Behaviour* behaviour = queued.Get();
            if (!behaviour) continue;
            // Cleared before the test below, so a behaviour that was switched off before its Start
            // can be queued again when it is next enabled.
            behaviour->startQueued_ = false;
            if (behaviour->started_ || !behaviour->isActiveAndEnabled()) continue;
            behaviour->started_ = true;
            GuardedCall(*behaviour, "Start", [&] { behaviour->Start(); });
        }
    }
}

// Visits the behaviours listed when the pass began; ones listed during it wait for the next pass,
// ones removed during it are skipped. Not started yet (enabled mid-frame): skipped too.
template <class Hook>
void World::RunPass(Hook hook) {
    const size_t count = updaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = updaters_[i];
        if (behaviour && behaviour->started_) hook(*behaviour);
    }
    // Compaction waits until the pass is over, because moving entries earlier would make the index
    // skip some of them.
    if (holes_ > 0) CompactUpdaters();
}

void World::RunFixedUpdate() {
    RunPass([](Behaviour& b) { GuardedCall(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
}

void World::RunUpdate() {
    RunPass([](Behaviour& b) { GuardedCall(b, "Update", [&] { b.Update(); }); });
}

void World::RunLateUpdate() {
    RunPass([](Behaviour& b) { GuardedCall(b, "LateUpdate", [&] { b.LateUpdate(); }); });
}

// Moves the remaining behaviours down in order and renews their slots: A, null, C becomes A in
// slot 0 and C in slot 1. The write index never overtakes the read position, so this works in
// place.
void World::CompactUpdaters() {
    size_t kept = 0;
    for (Behaviour* behaviour : updaters_) {
        if (!behaviour) continue;
        behaviour->updateSlot_ = static_cast<int>(kept);
        updaters_[kept++] = behaviour;
    }
    updaters_.resize(kept);
    holes_ = 0;
}

void World::RunTeardownHooks(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        Unlist(*behaviour);
        if (scheduler_) {
            scheduler_->StopAllOf(behaviour);
            scheduler_->CancelTimersOf(behaviour);
        }
    }
    if (IsTemplateStore() || !component.awoken_) return;
    // Cleared first, so teardown runs once even if the component is reached twice, as when a child
    // was destroyed on its own and then together with its parent. A component that never woke gets
    // neither hook.
    component.awoken_ = false;
    SceneObject& object = *component.sceneObject();
    // One that was already disabled had its OnDisable at that time.
    if (object.activeInHierarchy_ && IsOn(component))
        GuardedCall(component, "OnDisable", [&] { component.OnDisable(); });
    GuardedCall(component, "OnDestroy", [&] { component.OnDestroy(); });
}

// Parent before children; every component of an object in order.
void World::RunTeardownHooks(SceneObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) RunTeardownHooks(*object.components_[i]);
    std::vector<Transform*> children = object.transform_->children();
    for (Transform* child : children) RunTeardownHooks(*child->sceneObject());
}

void World::FreeTree(SceneObject& object) {
    std::vector<Transform*> children = object.transform_->children();
    for (Transform* child : children) FreeTree(*child->sceneObject());
    // Children go first, then the object leaves its parent. Without the detaching, a parent freed
    // later in the same batch would still reach this freed object through its child list.
    object.transform_->DetachFromParent();
    objects_[object.storeSlot_].reset();
}

// Closes the slots freed by FreeTree, keeping the others in creation order (lookups, broadcasts
// and equal-sorting drawing follow that order).
void World::CloseFreedSlots() {
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->storeSlot_ = static_cast<int>(i);
}

// Hooks may destroy more; the loop runs until nothing is left to free.
void World::FreeDestroyed() {
    while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
        // Components are handled before objects: a queued component may belong to a queued object,
        // and freeing the object first would leave its pointer dangling.
        std::vector<Component*> components = std::move(destroyedComponents_);
        destroyedComponents_.clear();
        for (Component* component : components) {
            RunTeardownHooks(*component);
            // Erasing the owning pointer is what deletes the component, so it follows the hooks.
            std::erase_if(component->sceneObject()->components_,
                          [component](const auto& owned) { return owned.get() == component; });
        }
        std::vector<SceneObject*> objects = std::move(destroyedObjects_);
        destroyedObjects_.clear();
        // All hooks of the batch run before any of its objects is freed, so a hook can still reach
        // the other objects in it.
        for (SceneObject* object : objects) RunTeardownHooks(*object);
        for (SceneObject* object : objects) FreeTree(*object);
        // Closing slots between two FreeTree calls would make the storeSlot_ of the remaining
        // objects wrong.
        if (!objects.empty()) CloseFreedSlots();
    }
}

// Objects created by a hook wait for the next broadcast.
template <class Hook>
void World::ForEachAwakeBehaviour(Hook hook) {
    const size_t count = objects_.size();
    for (size_t i = 0; i < count && i < objects_.size(); ++i) {
        SceneObject& object = *objects_[i];
        if (!object.activeInHierarchy_ || object.IsDestroyed()) continue;
        for (size_t c = 0; c < object.components_.size(); ++c) {
            auto* behaviour = dynamic_cast<Behaviour*>(object.components_[c].get());
            // An object can be active while some components have not woken, either midway through
            // Activate or in the template store, where Awake does not run.
            if (behaviour && behaviour->awoken_ && behaviour->isActiveAndEnabled()) hook(*behaviour);
        }
    }
}

void World::BroadcastPause(bool paused) {
    ForEachAwakeBehaviour([paused](Behaviour& b) {
        GuardedCall(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); });
    });
}

void World::BroadcastQuit() {
    ForEachAwakeBehaviour([](Behaviour& b) { GuardedCall(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
}

void World::DestroyUnkept() {
    // Roots are gathered before any is destroyed; their children go with them through MarkTree.
    std::vector<SceneObject*> roots;
    for (auto& object : objects_)
        if (!object->transform_->parent() && !object->kept_) roots.push_back(object.get());
    for (SceneObject* root : roots) Destroy(*root);
    FreeDestroyed();
}

// Works as DestroyUnkept does, but takes kept roots too.
void World::DestroyAll() {
    std::vector<SceneObject*> roots;
    for (auto& object : objects_)
        if (!object->transform_->parent()) roots.push_back(object.get());
    for (SceneObject* root : roots) Destroy(*root);
    FreeDestroyed();
}

}  // namespace engine
