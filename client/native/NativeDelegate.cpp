/*
 * Keeps two tables: callbacks waiting by reply number, each used once, and listener lists by event
 * name, kept until removed. A reply goes from OnCallback through a routine on the client root to
 * its callback, while an event reaches its listeners before OnEvent returns. Both hand on the
 * parsed object, or null when parsing throws.
 */
#include "client/native/NativeDelegate.h"

#include <algorithm>

#include "client/Client.h"
#include "engine/core/Debug.h"
#include "engine/core/Routine.h"

namespace {

foundation::json::JObjectPtr ParseObject(const std::string& content) {
    try {
        return foundation::json::JObject::Parse(content);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Both parameters are taken by value, since the coroutine resumes after OnCallback's own
// references are gone.
engine::Routine DeliverNextFrame(NativeDelegate::Callback cb, std::string content) {
    co_await engine::WaitFrames{1};
    cb(ParseObject(content));
}

}  // namespace

int NativeDelegate::WrapCallback(Callback cb) {
    if (!cb) return -1;
    cbList[++cbID] = std::move(cb);
    return cbID;
}

void NativeDelegate::OnCallback(int id, const std::string& content) {
    auto entry = cbList.find(id);
    if (entry == cbList.end()) return;
    // Moved out and erased before it runs, so a second reply with the same id finds nothing.
    Callback cb = std::move(entry->second);
    cbList.erase(entry);
    Client* client = Client::Ins();
    if (!client) {
        engine::Debug::LogWarning("NativeDelegate: no client root; the reply " + std::to_string(id) + " is dropped");
        return;
    }
    client->StartRoutine(DeliverNextFrame(std::move(cb), content));
}

void NativeDelegate::OnEvent(const std::string& evt, const std::string& content) {
    auto list = evtList.find(evt);
    if (list == evtList.end() || list->second.empty()) return;
    const foundation::json::JObjectPtr parsed = ParseObject(content);
    // A listener may register or remove listeners; those changes count from the next event.
    const std::vector<Registration> listeners = list->second;
    for (const Registration& registration : listeners) registration.listener(parsed);
}

int NativeDelegate::RegisterEvent(const std::string& evt, Listener cb) {
    // Numbers run across events: the first two registrations get 1 and 2 even under different
    // names.
    evtList[evt].push_back({++lastRegistration_, std::move(cb)});
    return lastRegistration_;
}

void NativeDelegate::RemoveEvent(const std::string& evt, int registration) {
    auto list = evtList.find(evt);
    if (list == evtList.end()) return;
    std::erase_if(list->second, [registration](const Registration& r) { return r.id == registration; });
}
