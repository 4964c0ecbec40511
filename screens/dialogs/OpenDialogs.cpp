/*
 * Looks up dialogs that are on screen by searching the top page of the menu for a component type,
 * then hands their result text to callers. Nothing is cached, so each call reflects the page as it
 * is at that moment.
 */
#include "screens/dialogs/OpenDialogs.h"

#include "engine/core/SceneObject.h"
#include "screens/dialogs/LevelOverDialog.h"
#include "screens/dialogs/RevivalDialog.h"
#include "screens/dialogs/RunOverDialog.h"
#include "screens/menu/ModMenu.h"

namespace screens::open_dialogs {
namespace {

// The first screen of type T on the menu layer's top page, none without one.
template <class T>
T* OnTopPage() {
    // Read-only search: the menu, its pages and its groups are left as they are.
    const ModMenu* menu = ModMenu::Ins();
    if (!menu || menu->Pages.empty()) return nullptr;
    for (const auto& group : menu->Pages.back().Groups)
        for (const ui::UIItem& item : group->Items)
            if (item.Instance && !item.Instance->IsDestroyed())
                if (T* screen = item.Instance->GetComponent<T>()) return screen;
    return nullptr;
}

// With `paidOnly` a dialog whose isTweenFinish is still false is passed over, so a result shown a
// moment ago gives no line yet.
std::optional<std::string> Line(bool paidOnly) {
    if (const auto* run = OnTopPage<RunOverDialog>(); run && (!paidOnly || run->isTweenFinish)) return run->ResultLine();
    if (const auto* level = OnTopPage<LevelOverDialog>(); level && (!paidOnly || level->isTweenFinish))
        return level->ResultLine();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PaidResultLine() { return Line(true); }

std::optional<std::string> ResultLine() { return Line(false); }

RevivalDialog* Revival() { return OnTopPage<RevivalDialog>(); }

}  // namespace screens::open_dialogs
