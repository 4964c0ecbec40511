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
        // An index into an object, a name or an index out of range on an array, or any step into a
        // scalar ends the walk with a JNone rather than an exception.
        JTokenPtr next = current->FindChild(part);
        if (!next) return std::make_shared<JNone>(std::string(part));
        current = std::move(next);
        if (dot == std::string_view::npos) return current;
        start = dot + 1;
    }
}

}  // namespace foundation::json
