/*
 * Shows a short message in a reused toast. Show finds the singleton or spawns one on the tip
 * layer, and Present sets the text and starts the fade sequence afresh.
 */
#include "ui/widgets/CommonTip.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "ui/stack/ModTip.h"

namespace ui {

void CommonTip::Show(const std::string& text) {
    CommonTip* tip = Ins();
    if (!tip) {
        ModTip* layer = ModTip::Ins();
        if (!layer) {
            engine::Debug::LogError("CommonTip: there is no tip layer; the message was not shown");
            return;
        }
        engine::SceneObject* spawned = layer->Spawn("UI/CommonTip");
        tip = spawned ? spawned->GetComponent<CommonTip>() : nullptr;
        // Covers both a failed spawn and a spawned object without the component.
        if (!tip) {
            engine::Debug::LogError("CommonTip: \"UI/CommonTip\" made no toast; the message was not shown");
            return;
        }
    }
    tip->Present(text);
}

void CommonTip::Present(const std::string& text) {
    sceneObject()->SetActive(true);
    if (Content) Content->SetText(text);
    // The old sequence would otherwise go on changing the alpha and switch the object off during
    // the new message.
    if (se) se->Kill();
    if (!CanvasGroup) return;
    CanvasGroup->SetAlpha(0);
    se = engine::Sequence::Create();
    se->Append(engine::Tween::Fade(*CanvasGroup, 1, 0.2f))
        .AppendInterval(1.2f)
        .Append(engine::Tween::Fade(*CanvasGroup, 0, 0.6f))
        .AppendCallback([this] { sceneObject()->SetActive(false); });
    se->SetTimeKind(engine::TimeKind::Real).SetTarget(this);
}

}  // namespace ui
