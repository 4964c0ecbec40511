/*
 * Creates the client and starts it, with a log line as its completion callback.
 */
#include "app/ClientStart.h"

#include "client/Client.h"
#include "engine/core/Debug.h"

namespace app {

void StartClient() {
    Client::Create()->Init([] { engine::Debug::Log("Client: the services have started"); });
}

}  // namespace app
