#pragma once

#include <string>
#include <string_view>

namespace engine {

// Finds installed font files through fontconfig.
class FontLocator {
public:
    // The file of the best installed font for `family` (may be empty) that covers every language
    // of `languages` (fontconfig language tags separated by '|', e.g. "zh-cn|en"); empty when none does.
    [[nodiscard]] static std::string Find(std::string_view family, std::string_view languages);
    // The file of the engine's default font: one that covers Latin and Chinese ("zh-cn|en").
    [[nodiscard]] static std::string DefaultFontFile();
};

}  // namespace engine
