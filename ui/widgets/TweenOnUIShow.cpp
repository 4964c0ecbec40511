/*
 * Lets the base class handle the show, then rewinds each tweener before playing, so a repeated
 * show starts over.
 */
#include "ui/widgets/TweenOnUIShow.h"

#include "engine/core/SceneObject.h"
#include "ui/tween/UITweener.h"

namespace ui {

void TweenOnUIShow::OnUIShow(const ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    for (UITweener* tweener : sceneObject()->GetComponents<UITweener>()) {
        tweener->ResetToBeginning();
        tweener->PlayForward();
    }
}

}  // namespace ui
