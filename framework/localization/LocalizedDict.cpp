/*
 * Merges JSON text tables into one process-wide map and answers key lookups from it. Load can run
 * several times, each table adding to what is already there, and UnLoad empties the map, after
 * which lookups give back their keys until a table is loaded again. A lookup copies the entry,
 * fills its placeholders and then restores its line breaks.
 */
#include "framework/localization/LocalizedDict.h"

#include <exception>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "foundation/json/JObject.h"
#include "framework/localization/LResources.h"
#include "framework/localization/LocalizedUtil.h"

namespace framework::localization {
namespace {

using foundation::json::JObject;
using foundation::json::JObjectPtr;

void MissingTable(std::string_view path) {
    engine::Debug::LogError("没有找到当前语言对应的资源" + std::string(path));
}

}  // namespace

LocalizedDict& LocalizedDict::Ins() {
    static LocalizedDict instance;
    return instance;
}

void LocalizedDict::Load(std::string_view dictionaryPath) {
    const std::shared_ptr<engine::TextAsset> asset = LResources::Load<engine::TextAsset>(dictionaryPath);
    if (!asset) {
        MissingTable(dictionaryPath);
        return;
    }
    JObjectPtr table;
    try {
        table = JObject::Parse(asset->text);
    } catch (const std::exception& error) {
        engine::Debug::LogError("text table " + std::string(dictionaryPath) + " does not parse: " + error.what());
    }
    // A parse error leaves table null and so ends here too, with a second log entry. Entries from
    // earlier tables stay in place.
    if (!table) {
        MissingTable(dictionaryPath);
        return;
    }
    auto& dict = Ins().Dict;
    for (const JObject::Member& member : *table) {
        if (!member.value->IsString()) {
            engine::Debug::LogError("text table " + std::string(dictionaryPath) + ": the value of " + member.key +
                                    " is not a text; skipped");
            continue;
        }
        // try_emplace leaves an existing entry untouched, and added then tells a repeated key from
        // a new one. The replacement is explicit so that it can be logged.
        auto [entry, added] = dict.try_emplace(member.key, member.value->AsString());
        if (!added) {
            engine::Debug::LogError("发现重复的key" + member.key + ",将替换该key对应的值");
            entry->second = member.value->AsString();
        }
    }
}

std::string LocalizedDict::Localized(std::string_view key, const std::vector<TextArg>& args) {
    const auto& dict = Ins().Dict;
    const auto entry = dict.find(key);
    // An empty text is treated like a missing key, so the screen shows the key and not a blank.
    if (entry == dict.end() || entry->second.empty()) {
        engine::Debug::LogError("没有找到相应的本地化字符串:" + std::string(key));
        return std::string(key);
    }
    std::string text = entry->second;
    // Without arguments the text skips FormatText, so braces stay exactly as written: "{0}" and
    // "{{" are both shown as they are.
    if (!args.empty()) {
        if (std::optional<std::string> formatted = FormatText(text, args)) {
            text = std::move(*formatted);
        } else {
            engine::Debug::LogError("the text of " + std::string(key) + " does not fit its " +
                                    std::to_string(args.size()) + " arguments; shown unformatted");
        }
    }
    // Line breaks come last, after the arguments are in, so a "$$$" inside an argument becomes a
    // line break as well.
    return LocalizedUtil::RecoverNewLine(text);
}

void LocalizedDict::UnLoad() { Ins().Dict.clear(); }

}  // namespace framework::localization
