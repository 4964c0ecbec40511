#pragma once

#include <any>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ui {

// The values a screen is shown with, in order: ModMenu::Ins()->Overlay({"UI/AlphaBG",
// "UI/LevelOverDialog"}, {true, 12, 3}). Texts go in as std::string.
using ShowArgs = std::vector<std::any>;

namespace detail {

template <class P>
std::decay_t<P> ShowArg(const ShowArgs& args, std::size_t index) {
    if (const auto* held = std::any_cast<std::decay_t<P>>(&args[index])) return *held;
    throw std::invalid_argument("OnUIShowArgs value " + std::to_string(index) + " has the wrong type");
}

}  // namespace detail

// Calls screen.*method with the elements of args as its parameters. Elements that do not match
// the parameters in number and type are a programming error: std::invalid_argument, which stops
// the rest of the show.
//
//   void ReceiveShowArgs(const ui::ShowArgs& args) override { ui::CallShowArgs(*this, &QrDialog::OnUIShowArgs, args); }
template <class Screen, class... Params>
void CallShowArgs(Screen& screen, void (Screen::*method)(Params...), const ShowArgs& args) {
    if (args.size() != sizeof...(Params))
        throw std::invalid_argument("OnUIShowArgs takes " + std::to_string(sizeof...(Params)) + " values, shown with " +
                                    std::to_string(args.size()));
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (screen.*method)(detail::ShowArg<Params>(args, I)...);
    }(std::index_sequence_for<Params...>{});
}

}  // namespace ui
