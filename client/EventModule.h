#pragma once

#include <unordered_map>
#include <vector>

#include "client/BaseModule.h"
#include "client/ClientEvent.h"

// The event bus of one client lifetime: the listener lists of every event, by event id.
class EventModule final : public BaseModule {
public:
    void Init(std::function<void()> cb) override;
    void Ready() override {}
    void Destroy() override {}

    // Appends the listener, also when it is already listed (it then runs once per registration).
    void Register(const ClientEvent& evt, const EventListener& listener);
    // Removes the last occurrence; an emptied list stays as an empty entry.
    void Remove(const ClientEvent& evt, const EventListener& listener);
    void RemoveAll(const ClientEvent& evt);
    void RemoveAll();
    // Calls the listeners in registration order. A listener that throws is logged and ends this
    // trigger; nothing reaches the caller. Changes to this event's list made by a listener take
    // effect from the next trigger.
    void Trigger(const ClientEvent& evt, const EventArgs& args);

    [[nodiscard]] int ListenerCount(const ClientEvent& evt) const;

private:
    std::unordered_map<int, std::vector<EventListener>> evtMap_;
};
