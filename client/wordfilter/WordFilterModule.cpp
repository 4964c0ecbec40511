#include "client/wordfilter/WordFilterModule.h"

#include <cstddef>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/core/Utf8.h"

namespace {

using engine::utf8::Decode;
using engine::utf8::Encode;

char32_t Fold(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\f' || c == U'\v'; }

std::u32string Trim(std::u32string text) {
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin])) ++begin;
    std::size_t end = text.size();
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// The word without any occurrence of the mask.
std::u32string WithoutMask(std::u32string word, std::u32string_view mask) {
    if (mask.empty()) return word;
    for (std::size_t at = word.find(mask); at != std::u32string::npos; at = word.find(mask, at)) word.erase(at, mask.size());
    return word;
}

struct Match {
    std::size_t first = 0;
    std::size_t last = 0;
};

// The first spread-out occurrence of word in text: each letter is the first one found after the
// previous letter, at most `deep` characters after it; none when a letter is missing or too far.
// Masked characters never count as letters, so a mask is never found again.
std::optional<Match> FindSpread(std::u32string_view text, const std::vector<bool>& masked, std::u32string_view word,
                                int deep) {
    Match match;
    long last = -1;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto from = static_cast<std::size_t>(last + 1);
        if (from >= text.size()) return std::nullopt;
        std::size_t found = from;
        while (found < text.size() && (masked[found] || Fold(text[found]) != Fold(word[i]))) ++found;
        if (found == text.size()) return std::nullopt;
        if (i > 0 && static_cast<long>(found) - last > deep + 1) return std::nullopt;
        if (i == 0) match.first = found;
        last = static_cast<long>(found);
    }
    match.last = static_cast<std::size_t>(last);
    return match;
}

// The lines of the asset, a CR before a line break dropped.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

}  // namespace

void WordFilterModule::Init(std::function<void()> cb) {
    if (cb) cb();
}

void WordFilterModule::Ready() {
    const auto asset = engine::Resources::LoadText(txtName);
    if (!asset) {
        engine::Debug::LogWarning("WordFilterModule: no word list \"" + std::string(txtName) + "\"");
        return;
    }
    filterWords = SplitLines(asset->text);
}

bool WordFilterModule::Filter(const std::string& content, std::string& result, int filter_deep, bool check_only,
                              bool bTrim, const std::string& replace_str) const {
    std::u32string text = Decode(content);
    if (bTrim) text = Trim(std::move(text));
    result = Encode(text);
    if (!filterWords) return false;

    const std::u32string mask = Decode(replace_str);
    std::vector<bool> masked(text.size(), false);
    bool found = false;
    for (const std::string& listed : *filterWords) {
        const std::u32string word = WithoutMask(Decode(listed), mask);
        if (word.empty()) continue;
        while (const auto match = FindSpread(text, masked, word, filter_deep)) {
            if (check_only) return true;
            const std::size_t count = match->last - match->first + 1;
            std::u32string replacement;
            for (std::size_t i = 0; i < count; ++i) replacement += mask;
            text.replace(match->first, count, replacement);
            masked.erase(masked.begin() + static_cast<long>(match->first),
                         masked.begin() + static_cast<long>(match->last + 1));
            masked.insert(masked.begin() + static_cast<long>(match->first), replacement.size(), true);
            found = true;
        }
    }
    result = Encode(text);
    return found;
}
