/*
 * Switches the menu decoration between its dimmed and full look through one helper, which skips
 * unset references; both calls set fixed values, so repeating one is harmless.
 */
#include "screens/main/MainBGManager.h"

#include "engine/ui/Image.h"

namespace {

void Show(MainBGManager& manager, engine::Color color, bool active) {
    if (manager.flower) manager.flower->SetColor(color);
    if (manager.word) manager.word->SetColor(color);
    for (const auto& object : manager.hide)
        if (object) object->SetActive(active);
}

}  // namespace

void MainBGManager::onMainBoardCover() { Show(*this, {1, 1, 1, 0.58f}, false); }

void MainBGManager::onMainBoardResume() { Show(*this, {1, 1, 1, 1}, true); }
