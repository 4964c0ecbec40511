#pragma once

#include "client/EventListener.h"

// A named application event with a process-unique id. Its listeners live in the event module of
// the live client root, so they belong to one client lifetime; without a client root (or before it
// has built its modules) every operation does nothing.
class ClientEvent {
public:
    // Takes the next id: the first event of the process gets 1.
    ClientEvent();
    ClientEvent(const ClientEvent&) = delete;
    ClientEvent& operator=(const ClientEvent&) = delete;

    // Events created so far in this process; never reset.
    [[nodiscard]] static int EvtID() { return evtId_; }
    [[nodiscard]] int ID() const { return id_; }

    void Register(const EventListener& listener) const;
    void Remove(const EventListener& listener) const;
    void RemoveAll() const;
    // Calls the listeners in registration order with this event and `args`.
    void Trigger(const EventArgs& args = {}) const;

private:
    static inline int evtId_ = 0;
    int id_;
};
