#include "client/ClientEvent.h"

#include "client/Client.h"
#include "client/EventModule.h"

namespace {

EventModule* LiveEventModule() {
    Client* client = Client::Ins();
    return client ? client->Event : nullptr;
}

}  // namespace

ClientEvent::ClientEvent() : id_(++evtId_) {}

void ClientEvent::Register(const EventListener& listener) const {
    if (EventModule* module = LiveEventModule()) module->Register(*this, listener);
}

void ClientEvent::Remove(const EventListener& listener) const {
    if (EventModule* module = LiveEventModule()) module->Remove(*this, listener);
}

void ClientEvent::RemoveAll() const {
    if (EventModule* module = LiveEventModule()) module->RemoveAll(*this);
}

void ClientEvent::Trigger(const EventArgs& args) const {
    if (EventModule* module = LiveEventModule()) module->Trigger(*this, args);
}
