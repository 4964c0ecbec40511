#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "screens/signin/SignItem.h"
#include "ui/stack/SingleUiBehaviour.h"

// The daily sign-in dialog: the seven day cells, today's sign-in and its video double.
class DailySignDialog final : public ui::SingleUiBehaviour<DailySignDialog> {
public:
    static constexpr const char* kPath = "UI/DailySignDialog";

    DailySignDialog() = default;
    DailySignDialog(const DailySignDialog& other) = default;

    std::vector<engine::Ref<SignItem>> days;  // in day order
    engine::Ref<engine::SceneObject> buttons;
    engine::Ref<engine::SceneObject> tip;
    engine::Ref<engine::Button> signBtn;  // the template's buttons, bound when it wakes
    engine::Ref<engine::Button> adBtn;

    // Overlays the dialog on the menu layer once the player has passed the first play.
    static void Show();

    void Awake() override;
    void OnUIShow(const ui::ShowArgs& args) override;
    void OnUIClose() override;

    void SetButtons(bool show);
    // Signs today (nothing when today is already signed); `stat` reports a plain sign-in.
    void SignClick(bool stat);
    // Signs today with twice the diamonds once a rewarded video has been watched.
    void AdClick();

    [[nodiscard]] std::int32_t todayAmount() const { return _todayAmount; }

private:
    std::int32_t _dayNum = 0;
    engine::Ref<SignItem> _today;
    std::int32_t _todayAmount = 0;
};
