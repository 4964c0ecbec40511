#pragma once

#include "ui/stack/UIBehaviour.h"

// A dialog whose back key (Escape) is one of its own choices instead of a bare back step: the
// revival offer gives up, a result dialog goes home. The key counts only while the dialog is on
// top of the menu layer, and one press reaches one dialog.
class BackKeyDialog : public ui::UIBehaviour {
public:
    void Update() override;
    void OnUIShow(const ui::ShowArgs& args) override;
    void OnUIPause(bool cover) override;
    void OnUIResume(bool fromCover) override;

protected:
    BackKeyDialog() = default;
    BackKeyDialog(const BackKeyDialog& other) : ui::UIBehaviour(other) {}

    // What the back key does.
    virtual void OnBackKey() = 0;

private:
    bool onTop_ = false;
    static inline int lastKeyFrame_ = -1;  // the frame whose press a dialog took
};
