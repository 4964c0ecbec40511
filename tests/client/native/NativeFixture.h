#pragma once

#include "client/Client.h"
#include "client/native/NativeModule.h"
#include "client/native/desktop/DesktopHost.h"
#include "tests/support/TestEngine.h"

// An engine with a client root whose bridge has started against the desktop host.
struct NativeFixture {
    NativeFixture() {
        DesktopHost::Instance().ClearScripts();
        DesktopHost::Instance().StartRecordingCalls();
        NativeModule::ResetDeviceIdCache();
    }
    ~NativeFixture() {
        DesktopHost::Instance().ClearScripts();
        NativeModule::ResetDeviceIdCache();
    }
    // Creates the root and starts it; the host's "init" answer arrives two frames later.
    Client* StartClient() {
        client = Client::Create();
        client->Init([this] { ++initDone; });
        return client;
    }
    NativeModule& native() { return *client->Native; }

    testing_support::TestEngine test;
    Client* client = nullptr;
    int initDone = 0;
};
