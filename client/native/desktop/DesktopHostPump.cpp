/*
 * Delivers due replies before updating the screens, so changes made by replies show at once.
 */
#include "client/native/desktop/DesktopHostPump.h"

#include "client/native/desktop/DesktopHost.h"
#include "client/native/desktop/DesktopScreens.h"

void DesktopHostPump::Update() {
    DesktopHost& host = DesktopHost::Instance();
    host.Pump();
    host.screens().Update();
}
