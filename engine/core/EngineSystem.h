#pragma once

namespace engine {

// A subsystem that the frame loop calls at fixed places of every frame (see Engine::RunFrame for
// the order). Every hook defaults to nothing; a system overrides the ones it needs.
// Systems are registered with Engine::AddSystem and must outlive their registration.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // Start of the frame: window, input and other outside events.
    virtual void OnPollEvents() {}
    // Once per fixed step, after every FixedUpdate of that step (physics steps and delivers contacts here).
    virtual void OnFixedStep(float fixedDeltaTime) { (void)fixedDeltaTime; }
    // After Update and the routines, before LateUpdate.
    virtual void OnTweens() {}
    // After LateUpdate: network polling.
    virtual void OnNetworkPoll() {}
    // After the network step, before drawing: UI layout, once a frame.
    virtual void OnLayout() {}
    // Drawing of the frame.
    virtual void OnRender() {}
    // Last step of the frame, after destroyed objects were freed and a pending scene switch ran.
    virtual void OnEndOfFrame() {}
    // The application was paused (true) or resumed (false); after the behaviours heard it.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // The application quits; after the behaviours heard it.
    virtual void OnApplicationQuit() {}
};

}  // namespace engine
