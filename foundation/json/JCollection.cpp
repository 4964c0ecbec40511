#include "foundation/json/JCollection.h"

#include "foundation/json/JNull.h"

namespace foundation::json {

JTokenPtr JCollection::Get(std::string_view path) const {
    JTokenPtr current = std::const_pointer_cast<JToken>(shared_from_this());
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = path.find('.', start);
        const std::string_view part =
            path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (!current->IsObject() && !current->IsArray()) return std::make_shared<JNone>(std::string(part));
        // A missing member, or a name or an index out of range on an array, gives a JNone rather
        // than an exception; the walk goes on from it.
        JTokenPtr next = current->FindChild(part);
        current = next ? std::move(next) : std::make_shared<JNone>(std::string(part));
        if (dot == std::string_view::npos) return current;
        start = dot + 1;
    }
}

}  // namespace foundation::json
