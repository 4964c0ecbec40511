/*
 * Asks fontconfig for installed fonts ranked by closeness to a request and returns the file of the
 * first one that is scalable and covers the wanted languages. Find builds the request, lets
 * fontconfig complete it and walks the ranking; CoversAll does the strict language test, since
 * ranking alone does not guarantee coverage. DefaultFontFile runs one such search and keeps its
 * answer for the process.
 */
#include "engine/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// Empty parts are dropped: "zh-cn||en" gives "zh-cn" and "en".
std::vector<std::string> SplitLanguages(std::string_view languages) {
    std::vector<std::string> parts;
    while (!languages.empty()) {
        const auto bar = languages.find('|');
        const std::string_view part = languages.substr(0, bar);
        if (!part.empty()) parts.emplace_back(part);
        // Must come before the step below: npos + 1 wraps to 0, so nothing would be removed and
        // the loop would not end.
        if (bar == std::string_view::npos) break;
        languages.remove_prefix(bar + 1);
    }
    return parts;
}

bool CoversAll(FcPattern* font, const std::vector<std::string>& languages) {
    // Points into the font pattern, which keeps ownership, so it is not destroyed here.
    FcLangSet* covered = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &covered) != FcResultMatch) return false;
    for (const std::string& language : languages) {
        // Only a different language is refused; a match that differs just in territory passes.
        // With no languages wanted, a font passes as long as it has a language set.
        if (FcLangSetHasLang(covered, reinterpret_cast<const FcChar8*>(language.c_str())) == FcLangDifferentLang) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string FontLocator::Find(std::string_view family, std::string_view languages) {
    if (!FcInit()) {
        Debug::LogError("Font: fontconfig cannot start");
        return {};
    }
    const std::vector<std::string> wanted = SplitLanguages(languages);
    FcPattern* pattern = FcPatternCreate();
    if (!family.empty()) {
        // The temporary string lives to the end of this statement, which is enough because
        // fontconfig stores its own copy.
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
    }
    FcLangSet* langs = FcLangSetCreate();
    for (const std::string& language : wanted) FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(language.c_str()));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    // The pattern holds a copy of the set, so this one can go at once.
    FcLangSetDestroy(langs);
    // Both substitutions have to run before sorting: they apply the configuration's rules and fill
    // in defaults the matcher relies on.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    std::string file;
    FcResult result = FcResultNoMatch;
    // Sorted candidates: the first that is a scalable font covering every language wins.
    FcFontSet* candidates = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    if (candidates) {
        for (int i = 0; i < candidates->nfont && file.empty(); ++i) {
            FcPattern* font = candidates->fonts[i];
            FcChar8* path = nullptr;
            FcBool scalable = FcFalse;
            FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
            if (scalable && CoversAll(font, wanted) && FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch) {
                // Copied into the string because the path belongs to the font pattern, not to the
                // caller.
                file = reinterpret_cast<const char*>(path);
            }
        }
        FcFontSetDestroy(candidates);
    }
    FcPatternDestroy(pattern);
    return file;
}

std::string FontLocator::DefaultFontFile() {
    // An empty result is kept too, so the error is logged once and a font installed later is not
    // noticed until restart.
    static const std::string file = [] {
        std::string found = Find({}, "zh-cn|en");
        if (found.empty()) {
            Debug::LogError("Font: no installed font covers Chinese and Latin (install fonts-wqy-microhei)");
        }
        return found;
    }();
    return file;
}

}  // namespace engine
