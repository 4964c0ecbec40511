#include "client/EventModule.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "foundation/json/NumberText.h"

void EventModule::Init(std::function<void()> cb) {
    if (cb) cb();
}

void EventModule::Register(const ClientEvent& evt, const EventListener& listener) {
    evtMap_[evt.ID()].push_back(listener);
}

void EventModule::Remove(const ClientEvent& evt, const EventListener& listener) {
    auto entry = evtMap_.find(evt.ID());
    if (entry == evtMap_.end()) return;
    std::vector<EventListener>& listeners = entry->second;
    auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

void EventModule::RemoveAll(const ClientEvent& evt) {
    evtMap_.erase(evt.ID());
}

void EventModule::RemoveAll() {
    evtMap_.clear();
}

void EventModule::Trigger(const ClientEvent& evt, const EventArgs& args) {
    auto entry = evtMap_.find(evt.ID());
    if (entry == evtMap_.end() || entry->second.empty()) return;
    const std::vector<EventListener> listeners = entry->second;  // listeners may change the list
    try {
        for (const EventListener& listener : listeners) listener(evt, args);
    } catch (const std::exception& error) {
        engine::Debug::LogException(std::string("event ") +
                                    foundation::json::number_text::IntegerText(evt.ID()) + ": " +
                                    error.what());
    } catch (...) {
        engine::Debug::LogException("event " + foundation::json::number_text::IntegerText(evt.ID()) +
                                    ": unknown exception");
    }
}

int EventModule::ListenerCount(const ClientEvent& evt) const {
    auto entry = evtMap_.find(evt.ID());
    return entry == evtMap_.end() ? 0 : static_cast<int>(entry->second.size());
}
