#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/json/JObject.h"

// The host bridge's dispatcher: one-shot reply callbacks by reply id, and host event listeners.
// Main thread only.
class NativeDelegate {
public:
    using Callback = std::function<void(const foundation::json::JObjectPtr& reply)>;  // reply may be none
    using Listener = std::function<void(const foundation::json::JObjectPtr& content)>;

    // -1 for no callback (nothing stored); else the next reply id, from 1, under which cb waits.
    int WrapCallback(Callback cb);
    // Takes the callback of `id` out (an unknown id is ignored) and runs it one frame later on the
    // client root with the content parsed as an object (none when it is not one).
    void OnCallback(int id, const std::string& content);
    // Runs the event's listeners at once, in registration order, with the content parsed.
    void OnEvent(const std::string& evt, const std::string& content);
    // Appends a listener; the returned number names this registration for RemoveEvent.
    int RegisterEvent(const std::string& evt, Listener cb);
    // Removes that registration, when the event still has it.
    void RemoveEvent(const std::string& evt, int registration);

    [[nodiscard]] std::size_t pendingCount() const { return cbList.size(); }

private:
    struct Registration {
        int id;
        Listener listener;
    };
    std::map<std::string, std::vector<Registration>> evtList;
    int lastRegistration_ = 0;
    std::map<int, Callback> cbList;
    int cbID = 0;
};
