/*
 * Switches a day cell between its plain look and its signed look, in which the grey cover and the
 * tick appear together.
 */
#include "screens/signin/SignItem.h"

#include "engine/core/SceneObject.h"
#include "foundation/json/NumberText.h"

void SignItem::SetOrigin() {
    if (tick) tick->sceneObject()->SetActive(false);
    if (huiBg) huiBg->sceneObject()->SetActive(false);
}

void SignItem::SetAmount(int n) {
    if (amount) amount->SetText("+" + foundation::json::number_text::IntegerText(n));
}

void SignItem::SetTick() {
    if (huiBg) huiBg->sceneObject()->SetActive(true);
    if (tick) tick->sceneObject()->SetActive(true);
}
