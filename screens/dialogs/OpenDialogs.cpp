#include "screens/dialogs/OpenDialogs.h"

#include "engine/core/Objects.h"
#include "screens/dialogs/LevelOverDialog.h"
#include "screens/dialogs/RevivalDialog.h"
#include "screens/dialogs/RunOverDialog.h"

namespace screens::open_dialogs {
namespace {

std::optional<std::string> Line(bool paidOnly) {
    if (const auto* run = engine::FindObjectOfType<RunOverDialog>(); run && (!paidOnly || run->isTweenFinish))
        return run->ResultLine();
    if (const auto* level = engine::FindObjectOfType<LevelOverDialog>(); level && (!paidOnly || level->isTweenFinish))
        return level->ResultLine();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PaidResultLine() { return Line(true); }

std::optional<std::string> ResultLine() { return Line(false); }

RevivalDialog* Revival() { return engine::FindObjectOfType<RevivalDialog>(); }

}  // namespace screens::open_dialogs
