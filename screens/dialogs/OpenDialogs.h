#pragma once

#include <optional>
#include <string>

class RevivalDialog;

// What the dialogs on the menu layer's top page say, for the scripted player and the tests that
// drive a run.
namespace screens::open_dialogs {

// The line of the result dialog on screen once its rewards are paid; none before.
[[nodiscard]] std::optional<std::string> PaidResultLine();
// The line of the result dialog on screen as soon as it is shown; none without one.
[[nodiscard]] std::optional<std::string> ResultLine();
// The revival offer on screen, none without one.
[[nodiscard]] RevivalDialog* Revival();

}  // namespace screens::open_dialogs
