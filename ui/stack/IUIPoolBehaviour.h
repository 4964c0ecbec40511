#pragma once

namespace ui {

// What a component of a pooled screen hears from the pool: handed out, taken back.
class IUIPoolBehaviour {
public:
    virtual ~IUIPoolBehaviour() = default;
    virtual void OnUISpawned() = 0;
    virtual void OnUIDespawn() = 0;
};

}  // namespace ui
