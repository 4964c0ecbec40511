#include "foundation/base/Move.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace foundation {

void Move::Update() {
    engine::Transform* t = transform();
    t->Translate(t->TransformDirection(speed * engine::Time::deltaTime()));
}

}  // namespace foundation
