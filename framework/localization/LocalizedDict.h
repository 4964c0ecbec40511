#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/TextArg.h"

namespace framework::localization {

// Every loaded text table entry, key to text, for the whole process. Tables are loaded at
// start-up and emptied when the menu layer goes; a missing text never stops the program.
class LocalizedDict {
public:
    [[nodiscard]] static LocalizedDict& Ins();

    // Adds the entries of the text table at dictionaryPath (loaded through LResources: the
    // current language's copy first). A later entry of a key replaces the earlier one with an
    // error logged. A missing table, one that does not parse or whose root is not an object adds
    // nothing (logged); a member that is not a text is skipped (logged).
    static void Load(std::string_view dictionaryPath);
    // The text of `key`, with args put into its placeholders when there are any and "$$$" turned
    // into a line break. An unknown key or empty text logs and gives the key; a text whose
    // placeholders do not fit args logs and gives the text unformatted.
    [[nodiscard]] static std::string Localized(std::string_view key, const std::vector<TextArg>& args);
    static void UnLoad();

    std::map<std::string, std::string, std::less<>> Dict;
};

}  // namespace framework::localization
