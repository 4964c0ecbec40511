/*
 * Overlays the rules dialog and holds the time scale from show until close or destruction,
 * whichever releases it first.
 */
#include "screens/dialogs/ExplainDialog.h"

#include "screens/menu/ModMenu.h"

void ExplainDialog::Show() {
    if (ModMenu* menu = ModMenu::Ins()) menu->Overlay({"UI/AlphaBG", "UI/ExplainDialog"}, {});
}

void ExplainDialog::OnUIShow(const ui::ShowArgs&) { hold_.Take(); }

void ExplainDialog::OnUIClose() { hold_.Release(); }

void ExplainDialog::OnDestroy() { hold_.Release(); }
