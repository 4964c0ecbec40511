#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/tween/UITweener.h"

namespace ui {

// Moves its object's whole placement from `from` (or where it stood at first use) to `to`:
// position and scale in a line, rotation along the sphere. With parentWhenFinished the object
// becomes a child of `to` when it arrives.
class TweenTransform : public UITweener {
public:

    static TweenTransform* Begin(engine::SceneObject* go, float duration, engine::Transform* to);
    static TweenTransform* Begin(engine::SceneObject* go, float duration, engine::Transform* from, engine::Transform* to);

    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    bool parentWhenFinished = false;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    struct Placement {
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
    };
    std::optional<Placement> start_;
};

}  // namespace ui
