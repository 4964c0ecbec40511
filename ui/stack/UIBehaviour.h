#pragma once

#include "engine/core/Behaviour.h"
#include "ui/stack/IUIPoolBehaviour.h"
#include "ui/stack/IUIStackBehaviour.h"

namespace ui {

// Base of a screen's component: every pool and stack hook, empty. The order a screen hears them:
// opened: OnUISpawned, OnUIShow(args), ReceiveShowArgs(args); overlaid on its page:
// OnUIPause(false); covered by a page: OnUIPause(true), then deactivated; uncovered: activated,
// then OnUIResume(true); the overlay closed: OnUIResume(false); closed: OnUIClose, OnUIDespawn,
// then parked in the pool or destroyed.
class UIBehaviour : public engine::Behaviour, public IUIPoolBehaviour, public IUIStackBehaviour {
public:
    void OnUISpawned() override {}
    void OnUIShow(const ShowArgs& args) override { (void)args; }
    void OnUIResume(bool fromCover) override { (void)fromCover; }
    void OnUIDespawn() override {}
    void OnUIClose() override {}
    void OnUIPause(bool cover) override { (void)cover; }

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour& other) : engine::Behaviour(other) {}
};

}  // namespace ui
