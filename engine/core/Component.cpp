/*
 * Answers a component's name, tag and transform from its owning object, with fallbacks while it
 * has none.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace engine {

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::name() const { return owner_ ? owner_->name() : Object::name(); }

void Component::SetName(std::string name) {
    if (owner_)
        owner_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

const std::string& Component::tag() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string untagged = "Untagged";
    return owner_ ? owner_->tag() : untagged;
}

bool Component::CompareTag(const std::string& tag) const { return this->tag() == tag; }

// The owner is tested first, since a component without one counts as inactive.
bool Component::isActiveAndEnabled() const { return owner_ && owner_->activeInHierarchy() && !IsDestroyed(); }

}  // namespace engine
