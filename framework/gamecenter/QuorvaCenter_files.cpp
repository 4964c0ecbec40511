// The game-center client's stored state: first read of the files, the move of older preferences
// into them, and the rolling of event files.
#include <charconv>
#include <system_error>

#include "engine/prefs/Prefs.h"
#include "framework/gamecenter/GameCenterFiles.h"
#include "framework/gamecenter/QuorvaCenter.h"

namespace VyPlugin {
namespace {

using engine::Prefs;
using foundation::json::JArray;
using foundation::json::JObject;

std::int64_t ParseSeconds(std::string_view text) {
    std::int64_t value = 0;
    const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && at == text.data() + text.size() ? value : 0;
}

}  // namespace

void QuorvaCenter::ReadValues() {
    GameCenterFiles::CreateFolder(PATH_QUORVA);
    GameCenterFiles::CreateFolder(PATH_QUORVA_EVENT);
    MigratePrefs();

    if (GameCenterFiles::Exists(PATH_PARAM))
        hbInterval = (*GameCenterFiles::ReadObject(GameCenterFiles::Path(PATH_PARAM)))["hbInterval"]->OptInt(0);
    config = GameCenterFiles::Exists(PATH_CONFIG) ? GameCenterFiles::ReadObject(GameCenterFiles::Path(PATH_CONFIG))
                                                  : JObject::Make();

    const auto files = GameCenterFiles::EventFiles(PATH_QUORVA_EVENT);
    logList = JArray::Make();
    curLogFile.clear();
    if (!files.empty()) {
        auto newest = GameCenterFiles::ReadArray(files.back().path);
        if (newest->Count() < LOG_BATCH_LIMIT) {
            curLogFile = files.back().path;
            logList = newest;
        }
    }
    if (curLogFile.empty()) curLogFile = GameCenterFiles::NextFreeEventFile(PATH_QUORVA_EVENT, Now());

    if (GameCenterFiles::Exists(PATH_QUORVA_EVENT_PENDING)) {
        pendingList = GameCenterFiles::ReadArray(GameCenterFiles::Path(PATH_QUORVA_EVENT_PENDING));
        MergePendingLog();
    }
}

void QuorvaCenter::MigratePrefs() {
    if (Prefs::HasKey(PREF_HB_INTERVAL)) {
        const auto param = JObject::Make();
        param->Add("hbInterval", Prefs::GetInt(PREF_HB_INTERVAL, 0));
        GameCenterFiles::Write(GameCenterFiles::Path(PATH_PARAM), *param);
        Prefs::DeleteKey(PREF_HB_INTERVAL);
    }
    if (Prefs::HasKey(PREF_CONFIG)) {
        GameCenterFiles::WriteText(GameCenterFiles::Path(PATH_CONFIG), Prefs::GetString(PREF_CONFIG));
        Prefs::DeleteKey(PREF_CONFIG);
    }
    std::int64_t lastAlive = 0;
    if (Prefs::HasKey(PREF_SE_ALIVE)) {
        lastAlive = ParseSeconds(Prefs::GetString(PREF_SE_ALIVE));
        Prefs::DeleteKey(PREF_SE_ALIVE);
    }
    if (Prefs::HasKey(PREF_SE_NOW)) {
        const std::string text = Prefs::GetString(PREF_SE_NOW);
        if (!text.empty()) {
            const std::size_t comma = text.find(',');
            const std::string id = text.substr(0, comma);
            const std::int64_t start = comma == std::string::npos ? 0 : ParseSeconds(text.substr(comma + 1));
            if (start > 0 && lastAlive >= start) {
                const auto session = JObject::Make();
                session->Add("se", id);
                session->Add("start", start);
                session->Add("last", lastAlive);
                GameCenterFiles::Write(GameCenterFiles::Path(PATH_SESSION), *session);
            }
        }
        Prefs::DeleteKey(PREF_SE_NOW);
    }
    if (Prefs::HasKey(PREF_SE_LOG)) {
        GameCenterFiles::WriteText(GameCenterFiles::NextFreeEventFile(PATH_QUORVA_EVENT, Now()),
                                   Prefs::GetString(PREF_SE_LOG));
        Prefs::DeleteKey(PREF_SE_LOG);
    }
    Prefs::Save();
}

void QuorvaCenter::CheckLogFull() {
    if (logList->Count() < LOG_BATCH_LIMIT) return;
    const std::int64_t now = Now();
    for (const auto& file : GameCenterFiles::EventFiles(PATH_QUORVA_EVENT)) {
        if (file.path == curLogFile) break;
        if (file.created <= now - LOG_KEEP_SECONDS) GameCenterFiles::Delete(file.path);
    }
    curLogFile = GameCenterFiles::NextFreeEventFile(PATH_QUORVA_EVENT, now);
    logList = JArray::Make();
}

void QuorvaCenter::MergePendingLog() {
    if (pendingList->Count() == 0) return;
    CheckLogFull();
    for (const auto& entry : *pendingList) logList->Add(entry);
    pendingList = JArray::Make();
    GameCenterFiles::Write(curLogFile, *logList);
    if (GameCenterFiles::Exists(PATH_QUORVA_EVENT_PENDING))
        GameCenterFiles::Delete(GameCenterFiles::Path(PATH_QUORVA_EVENT_PENDING));
    CheckLogFull();
}

}  // namespace VyPlugin
