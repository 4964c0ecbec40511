/*
 * Turns a click or the Escape key into one step back on the registered menu layer. The last key
 * press is kept in statics shared by all back buttons, so the first one to update takes it.
 */
#include "ui/widgets/MenuBackBtn.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/widgets/MenuLayer.h"

namespace ui {

void MenuBackBtn::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    UIStack* layer = MenuLayer::Ins();
    const int frame = engine::Time::frameCount();
    // Without a layer the id is 0, so the error too is logged once per press.
    const int layerId = layer ? layer->GetInstanceID() : 0;
    if (frame == lastKeyFrame_ && layerId == lastKeyLayer_) return;  // another back button took this press
    lastKeyFrame_ = frame;
    lastKeyLayer_ = layerId;
    StepBack();
}

void MenuBackBtn::OnPointerClick(engine::PointerEventData&) { StepBack(); }

void MenuBackBtn::StepBack() {
    UIStack* layer = MenuLayer::Ins();
    if (!layer) {
        engine::Debug::LogError("MenuBackBtn: no menu layer to step back on");
        return;
    }
    layer->Back(destroy);
}

}  // namespace ui
