/*
 * Keeps one language for the whole process and derives from it the resource folder prefix and the
 * number culture. SystemLang only proposes a language, from a file or the device, and stores
 * nothing; SetLanguage is what makes a choice current and tells the listeners. Until it is first
 * called the language is unkonwn, so paths get no prefix and numbers use the "en-US" culture.
 * Paths are looked up in LanguagePath on each call, while the culture is copied once per
 * SetLanguage.
 */
#include "framework/localization/Localization.h"

#include <optional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/device/DeviceLanguage.h"
#include "engine/resources/Resources.h"

namespace framework::localization {
namespace {

// The entry for unkonwn is written after the loop so that it ends as an empty prefix, whatever the
// loop may have put there. Asset paths then pass through ConvertAssetPath unchanged while no
// language is set.
std::map<LanguageEnum, std::string> MakeLanguagePaths() {
    std::map<LanguageEnum, std::string> paths;
    for (LanguageEnum language : AllLanguages) paths[language] = std::string(LanguageName(language)) + "/";
    paths[LanguageEnum::unkonwn] = "";
    return paths;
}

// Plain Chinese counts as simplified and gives zh; only the explicit traditional value gives zht.
// Unknown, or a value without a case, reaches the last return and gives unkonwn.
LanguageEnum FromDevice(engine::SystemLanguage device) {
    using engine::SystemLanguage;
    switch (device) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return LanguageEnum::zh;
        case SystemLanguage::ChineseTraditional: return LanguageEnum::zht;
        case SystemLanguage::English: return LanguageEnum::en;
        case SystemLanguage::French: return LanguageEnum::fr;
        case SystemLanguage::Vietnamese: return LanguageEnum::vi;
        case SystemLanguage::Japanese: return LanguageEnum::jp;
        case SystemLanguage::Korean: return LanguageEnum::kr;
        case SystemLanguage::German: return LanguageEnum::de;
        case SystemLanguage::Russian: return LanguageEnum::ru;
        case SystemLanguage::Portuguese: return LanguageEnum::pt;
        case SystemLanguage::Spanish: return LanguageEnum::es;
        case SystemLanguage::Italian: return LanguageEnum::it;
        case SystemLanguage::Dutch: return LanguageEnum::nl;
        case SystemLanguage::Thai: return LanguageEnum::th;
        case SystemLanguage::Unknown: break;
    }
    return LanguageEnum::unkonwn;
}

// The result is a view into the caller's buffer, so that buffer must outlive it. Blanks can also
// follow the byte-order mark, hence the second pass: a mark followed by " zh\r\n" first loses its
// line end, then the mark's three bytes, then the space, leaving "zh".
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // A byte-order mark written by some editors.
    if (text.starts_with("\xEF\xBB\xBF")) return Trim(text.substr(3));
    return text;
}

}  // namespace

const std::map<LanguageEnum, std::string> Localization::LanguagePath = MakeLanguagePaths();

// A language without an entry here gets the "en-US" culture in SetLanguage. The separator is what
// TextArg writes into real numbers, so it must match the way the language writes decimals.
const std::map<LanguageEnum, CultureInfo> Localization::CultureInfos = {
    {LanguageEnum::en, {"en-US", '.'}},  {LanguageEnum::zh, {"zh-CN", '.'}}, {LanguageEnum::zht, {"zh-TW", '.'}},
    {LanguageEnum::vi, {"vi-VN", ','}},  {LanguageEnum::jp, {"ja-JP", '.'}}, {LanguageEnum::kr, {"ko-KR", '.'}},
    {LanguageEnum::de, {"de-DE", ','}},  {LanguageEnum::fr, {"fr-FR", ','}}, {LanguageEnum::ru, {"ru-RU", ','}},
    {LanguageEnum::pt, {"pt-PT", ','}},  {LanguageEnum::es, {"es-ES", ','}}, {LanguageEnum::it, {"it-IT", ','}},
    {LanguageEnum::nl, {"nl-NL", ','}},  {LanguageEnum::th, {"th-TH", '.'}},
};

void Localization::SetLanguage(LanguageEnum value) {
    engine::Debug::Log("设置语言:" + std::string(LanguageName(value)));
    const LanguageEnum old = _language;
    _language = value;
    const auto culture = CultureInfos.find(value);
    // Language and culture are both in place before the first listener runs, so a listener that
    // reads Language(), CurrentPath() or Culture() sees the new state.
    _culture = culture != CultureInfos.end() ? culture->second : CultureInfo{"en-US", '.'};
    // Listeners are copied first because one of them may add or remove listeners, which could
    // invalidate an iterator into the map. One removed during the round is therefore still called,
    // and one added waits for the next change. They run in ascending id order, the order in which
    // they were added.
    std::vector<LanguageChange> listeners;
    for (const auto& [id, listener] : _onLanguageChanged) listeners.push_back(listener);
    for (const LanguageChange& listener : listeners) listener(old, value);
}

const std::string& Localization::CurrentPath() {
    // The function returns a reference, so the fallback has to be static; a local string would be
    // gone on return.
    static const std::string none;
    const auto path = LanguagePath.find(_language);
    return path != LanguagePath.end() ? path->second : none;
}

std::string Localization::ConvertAssetPath(std::string_view path) { return CurrentPath() + std::string(path); }

LanguageEnum Localization::SystemLang() {
    if (const std::optional<std::string> file = engine::Resources::ReadStreamingText("language.txt")) {
        const std::string_view text = Trim(*file);
        if (const std::optional<LanguageEnum> named = ParseLanguage(text, false)) {
            engine::Debug::Log("使用StreamingAsset中的语言:" + std::string(text) + " => " +
                               std::string(LanguageName(*named)));
            return *named;
        }
        engine::Debug::LogError("language.txt names no language: \"" + std::string(text) +
                                "\"; the device language is used");
    }
    const engine::SystemLanguage device = engine::DeviceLanguage::Current();
    const LanguageEnum language = FromDevice(device);
    engine::Debug::Log("没有找到StreamingAsset中的语言,使用系统语言:" + std::string(engine::ToString(device)) + " => " +
                       std::string(LanguageName(language)));
    return language;
}

int Localization::AddLanguageChanged(LanguageChange listener) {
    // Ids count up from 1 and are not handed out again after a removal, so removing an old id a
    // second time cannot hit a newer listener.
    const int id = _nextListenerId++;
    _onLanguageChanged.emplace(id, std::move(listener));
    return id;
}

void Localization::RemoveLanguageChanged(int id) { _onLanguageChanged.erase(id); }

}  // namespace framework::localization
