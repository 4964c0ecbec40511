#include "screens/dialogs/BackKeyDialog.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

void BackKeyDialog::Update() {
    if (!onTop_ || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    const int frame = engine::Time::frameCount();
    if (frame == lastKeyFrame_) return;  // a dialog opened by this press does not take it too
    lastKeyFrame_ = frame;
    OnBackKey();
}

void BackKeyDialog::OnUIShow(const ui::ShowArgs&) { onTop_ = true; }

void BackKeyDialog::OnUIPause(bool) { onTop_ = false; }

void BackKeyDialog::OnUIResume(bool) { onTop_ = true; }
