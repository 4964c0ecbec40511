#include "client/screenkit/ClientScreens.h"

#include "client/account/OrlentUI.h"
#include "client/account/OrlentUITemplate.h"
#include "client/ownads/OwnAdTemplates.h"
#include "client/ownads/QRCodeDialog.h"
#include "client/ownads/TrevokAdDialog.h"
#include "engine/resources/Resources.h"

void RegisterClientScreens() {
    engine::Resources::RegisterTemplate(OrlentUI::ITEM_NAME, BuildOrlentUITemplate);
    engine::Resources::RegisterTemplate(TrevokAdDialog::ITEM_NAME, BuildTrevokAdDialogTemplate);
    engine::Resources::RegisterTemplate(QRCodeDialog::ITEM_NAME, BuildQRCodeDialogTemplate);
    engine::Resources::RegisterTemplate("UI/AlphaBGBlock", BuildAlphaBackgroundTemplate);
    engine::Resources::RegisterTemplate("UI/AlphaBg", BuildAlphaBackgroundTemplate);
}
