/*
 * Opens an overlay with the QR code of an address. Show passes the address to the menu layer as a
 * show argument, ReceiveShowArgs unpacks it for OnUIShowArgs, and that calls SetData to draw the
 * code.
 */
#include "client/ownads/QRCodeDialog.h"

#include "client/screenkit/ScreenKit.h"
#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "ui/stack/UIModBase.h"

void QRCodeDialog::Show(const std::string& url) {
    ui::UIModBase* layer = screen_kit::MenuLayer();
    if (!layer) {
        engine::Debug::LogError("QRCodeDialog: there is no menu layer to open the QR code on");
        return;
    }
    // The second list has to match the parameters of OnUIShowArgs: one std::string.
    layer->Overlay({"UI/AlphaBg", ITEM_NAME}, {url});
}

void QRCodeDialog::Awake() {
    if (btnClose) btnClose->AddClickListener([] {
            screen_kit::BackOnMenu();
        });
}

void QRCodeDialog::ReceiveShowArgs(const ui::ShowArgs& args) { ui::CallShowArgs(*this, &QRCodeDialog::OnUIShowArgs, args); }

void QRCodeDialog::SetData(const std::string& url) {
    if (imgQRCode) imgQRCode->SetTexture(screen_kit::QrTexture(url));
}
