#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/BaseModule.h"

// The word filter: loads the forbidden words of the text asset "WordFilter" (one word per line)
// at the ready stage and finds or masks them in a text, also when up to `filter_deep` other
// characters stand between the letters of a word. Letters match ignoring ASCII case.
//
//   std::string shown;
//   if (Client::Ins()->WordFilter->Filter(name, shown)) ...
class WordFilterModule final : public BaseModule {
public:
    static constexpr const char* txtName = "WordFilter";

    void Init(std::function<void()> cb) override;
    // Loads the word list; a missing asset leaves the filter finding nothing.
    void Ready() override;
    void Destroy() override {}

    // Masks (or, with check_only, only looks for) every listed word in content; true when one
    // was found. With check_only the result is the (trimmed) content unchanged. Masked characters
    // are never taken as letters of a word, so masking always ends, whatever replace_str is.
    bool Filter(const std::string& content, std::string& result, int filter_deep = 1, bool check_only = false,
                bool bTrim = false, const std::string& replace_str = "*") const;

    // The word list, none until loaded.
    std::optional<std::vector<std::string>> filterWords;
};
