/*
 * Passes each page-wide call on to the page's groups, lowest first, and leaves the per-item work
 * to them.
 */
#include "ui/stack/UIPage.h"

namespace ui {

void UIPage::SendBeenCover() const {
    for (const auto& group : Groups) group->SendBeenCover();
}

void UIPage::SendDeCover() const {
    for (const auto& group : Groups) group->SendDeCover();
}

void UIPage::SetInstancesActive(bool active) const {
    for (const auto& group : Groups) group->SetInstancesActive(active);
}

}  // namespace ui
