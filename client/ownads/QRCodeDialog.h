#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Button;
class RawImage;
}  // namespace engine

// The QR code overlay "UI/QRCodeDialog" that TV mode shows where a phone would open a web page.
class QRCodeDialog final : public ui::UIBehaviour {
public:
    static constexpr const char* ITEM_NAME = "UI/QRCodeDialog";

    QRCodeDialog() = default;
    QRCodeDialog(const QRCodeDialog& other) = default;

    // Opens the dialog over "UI/AlphaBg" on the menu layer.
    static void Show(const std::string& url);

    void Awake() override;
    void ReceiveShowArgs(const ui::ShowArgs& args) override;
    void OnUIShowArgs(std::string url) { SetData(url); }
    // The QR code of url, black on white.
    void SetData(const std::string& url);

    engine::Ref<engine::RawImage> imgQRCode;
    engine::Ref<engine::Button> btnClose;
};
