/*
 * Starts the same Black fade on show and on resume, after the base class; onlyOnResume silences
 * just the first.
 */
#include "ui/widgets/UIFadeIn.h"

#include "ui/widgets/Black.h"

namespace ui {

void UIFadeIn::OnUIShow(const ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    if (!onlyOnResume) Black::FadeIn(0.5f);
}

void UIFadeIn::OnUIResume(bool fromCover) {
    UIBehaviour::OnUIResume(fromCover);
    if (fromCover) Black::FadeIn(0.5f);
}

}  // namespace ui
