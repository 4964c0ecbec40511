#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Button;
class RawImage;
}  // namespace engine

class TrevokAdInfo;

// The own-advert dialog "UI/TrevokAdDialog": the advert's picture with the QR code of its
// address, a reward button, and a close button that appears after 3 seconds.
class TrevokAdDialog final : public ui::UIBehaviour {
public:
    using OnReward = std::function<void(bool reward)>;

    static constexpr const char* ITEM_NAME = "UI/TrevokAdDialog";
    static constexpr float kBackButtonDelay = 3;  // seconds of game time

    TrevokAdDialog() = default;
    TrevokAdDialog(const TrevokAdDialog& other) = default;

    // Opens the dialog over "UI/AlphaBGBlock" on the menu layer; nothing without an advert.
    static void Show(OnReward onReward);

    void Awake() override;
    void ReceiveShowArgs(const ui::ShowArgs& args) override;
    void OnUIShowArgs(OnReward reward);
    // Leaving the stack: the advert module fetches the next advert.
    void OnUIClose() override;

    void ShowBackBtn();
    void GetReward();
    void OnCloseClick();

    engine::Ref<engine::RawImage> img;
    engine::Ref<engine::RawImage> QRCode;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnReward;
    engine::Ref<engine::SceneObject> goInstall;
    engine::Ref<engine::SceneObject> goView;
    std::shared_ptr<TrevokAdInfo> info;
    OnReward onReward;
};
