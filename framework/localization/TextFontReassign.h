#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class Font;
}

namespace framework::localization {

// Gives a text widget the font of the current language, once, when it wakes: onFontReq's font
// when the application installed one, else LResources::Load<Font>(fontPath). Without a widget
// (none set and none on its object) nothing happens.
class TextFontReassign final : public engine::Component {
public:
    // An optional font provider by path; none by default.
    static inline std::function<std::shared_ptr<engine::Font>(const std::string& fontPath)> onFontReq;

    std::string fontPath;
    engine::Ref<engine::Text> text;  // taken from its own object on first use when empty

    TextFontReassign() = default;
    TextFontReassign(const TextFontReassign& other) = default;

    void Awake() override { ReAssign(); }
    void ReAssign();
};

}  // namespace framework::localization
