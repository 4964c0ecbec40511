#pragma once

#include "engine/core/Behaviour.h"
#include "ui/stack/IUIPoolBehaviour.h"
#include "ui/stack/IUIStackBehaviour.h"

namespace ui {

// A debugging aid: logs one line per pool and stack hook its screen hears, as the object's text
// form followed by " OnUISpawned", " OnUIShow : " and the arguments, " OnUIPause True" ...
class MsgTest final : public engine::Behaviour, public IUIPoolBehaviour, public IUIStackBehaviour {
public:
    MsgTest() = default;
    MsgTest(const MsgTest& other) : engine::Behaviour(other) {}

    void OnUISpawned() override;
    void OnUIDespawn() override;
    void OnUIShow(const ShowArgs& args) override;
    void OnUIClose() override;
    void OnUIPause(bool cover) override;
    void OnUIResume(bool fromCover) override;
};

}  // namespace ui
