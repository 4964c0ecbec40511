/*
 * Switches both badge objects together, skipping a reference that is unset.
 */
#include "screens/guide/AgeTip.h"

void AgeTip::ChangeBGAndTipActivity(bool active) {
    if (BG) BG->SetActive(active);
    if (Tip) Tip->SetActive(active);
}
