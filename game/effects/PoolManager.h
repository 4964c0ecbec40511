#pragma once

#include "foundation/base/Pool.h"

// The effect pool of the play scene, reached through PoolManager::Ins(). Destroyed with the scene,
// it destroys every instance, in use or idle.
class PoolManager final : public foundation::Pool<PoolManager> {
public:
    void OnDestroy() override {
        Clean(true);
        Pool<PoolManager>::OnDestroy();
    }
};
