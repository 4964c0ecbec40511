/*
 * Writes a cell's amount and hides its cover, skipping whichever reference is unset.
 */
#include "screens/dialogs/AwardItem.h"

#include "foundation/json/NumberText.h"

void AwardItem::SetAward(int count) {
    if (countText) countText->SetText("x" + foundation::json::number_text::IntegerText(count));
}

void AwardItem::GetAward() {
    if (Mask) Mask->SetActive(false);
}
