#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/GameType.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Image;
class RecyclingGridView;
}  // namespace engine

// The main menu: the 400 levels as a grid winding upwards from level 1, and the buttons of the
// other modes, which open as levels are won. Shown with the top bar as one page of the menu layer.
class MainBoard final : public ui::UIBehaviour {
public:
    engine::Ref<engine::RecyclingGridView> scroller;
    engine::Ref<engine::Image> ClassicButton;
    engine::Ref<engine::Image> HundredButton;
    engine::Ref<engine::Image> GravityButton;
    engine::Ref<engine::Image> ShopButton;
    engine::Ref<engine::Image> SettingButton;
    engine::Ref<engine::Image> SignButton;

    MainBoard() = default;
    MainBoard(const MainBoard& other)
        : UIBehaviour(other),
          scroller(other.scroller),
          ClassicButton(other.ClassicButton),
          HundredButton(other.HundredButton),
          GravityButton(other.GravityButton),
          ShopButton(other.ShopButton),
          SettingButton(other.SettingButton),
          SignButton(other.SignButton) {}

    // The main menu and the top bar as a new page over whatever the menu layer shows.
    static void Show();

    // Binds the mode, shop, settings and sign-in buttons.
    void Awake() override;
    // Greys the locked modes, fills the grid and scrolls it to the highest open level.
    void OnUIShow(const ui::ShowArgs& args) override;
    void OnUIPause(bool cover) override;
    void OnUIResume(bool fromCover) override;

    void OnClassicGameClick();
    void OnHundredBtnClick();
    void OnGravityBtnClick();
    void OnShopBtnClick();
    void OnSettingClick();
    void OnSignClick();

    // The grid's level numbers in cell order.
    [[nodiscard]] const std::vector<int>& levels() const { return levels_; }

private:
    void StartMode(::GameType type, int unlockLevel, std::string_view key);

    std::vector<int> levels_;
};
