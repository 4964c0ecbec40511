#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

// One reward cell of a result dialog's bar: the diamonds it pays and a cover while not reached.
class AwardItem final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::SceneObject> Mask;

    // "x" and the amount.
    void SetAward(int count);
    // Uncovers the cell.
    void GetAward();
};
