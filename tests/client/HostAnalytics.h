#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "client/native/desktop/DesktopHost.h"
#include "foundation/json/JObject.h"

namespace client_test {

// The analytics events the desktop host has logged, each as "action|key=value|..." (a text value
// as it is, a number in its JSON form), in the order reported.
inline std::vector<std::string> HostAnalytics() {
    std::vector<std::string> events;
    std::ifstream in(DesktopHost::Instance().Folder() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto event = foundation::json::JObject::OptParse(line);
        std::string text = (*event)["action"]->OptString("");
        const auto params = (*event)["params"]->OptObject();
        for (const auto& [key, value] : *params)
            text += "|" + key + "=" + (value->IsString() ? value->AsString() : value->ToString());
        events.push_back(text);
    }
    return events;
}

}  // namespace client_test
