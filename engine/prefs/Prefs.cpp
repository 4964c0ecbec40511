/*
 * Keeps the preferences in one in-memory map for the whole process and saves them as a single
 * file. Setters and deletes touch only the map and set dirty when something really changed;
 * FlushIfDirty writes only then, while Save writes regardless. Open flushes the previous file
 * before loading the next one. An empty path means that nothing can be saved, and the values then
 * live in memory only. The state has no lock, so calls must not overlap between threads.
 */
#include "engine/prefs/Prefs.h"

#include <fcntl.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/FileRead.h"
#include "engine/core/NumberText.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {
namespace {

// Bounds the search for a free name in KeepAside.
constexpr int MaxDamagedCopies = 100;

struct PrefsState {
    std::filesystem::path path;  // empty while no file is open
    PrefsEntries entries;
    bool dirty = false;
    bool lastWriteFailed = false;  // so that a failing disk logs once, not every frame
};

PrefsState& State() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static PrefsState state;
    return state;
}

// Equal values, with floats compared by their bits (so 0 and -0 differ, and NaN equals itself).
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
    // A change of type counts as a change: int 1 and float 1 are different values.
    if (a.index() != b.index()) return false;
    if (const float* real = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*real) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

void Store(std::string_view key, PrefsValue value) {
    PrefsState& state = State();
    const auto found = state.entries.find(key);
    if (found == state.entries.end()) {
        state.entries.emplace(std::string(key), std::move(value));
    } else if (!SameValue(found->second, value)) {
        // The new value may have another type; getters of the old type then return their default.
        found->second = std::move(value);
    } else {
        // Storing an equal value leaves dirty alone, so setting the same value every frame causes
        // no writes.
        return;
    }
    state.dirty = true;
}

template <typename T>
const T* Find(std::string_view key) {
    const PrefsState& state = State();
    const auto found = state.entries.find(key);
    // Null for a missing key and also for a value of another type, with no conversion: an int 3
    // read through GetFloat gives the default. The pointer leads into the map, so the getters copy
    // the value at once.
    return found == state.entries.end() ? nullptr : std::get_if<T>(&found->second);
}

// Moves an unreadable file to the first free "<name>.damaged", "<name>.damaged.2", ... so that
// no later write replaces it and no earlier one kept aside is overwritten.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::string& error) {
    for (int attempt = 1; attempt <= MaxDamagedCopies; ++attempt) {
        std::filesystem::path aside = path;
        aside += ".damaged";
        if (attempt > 1) aside += "." + number_text::IntegerText(attempt);
        // The kernel checks for an existing target and renames in one step, so a file that appears
        // in between is not overwritten.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        // Only a taken name is worth another attempt; other errors end the search.
        if (errno != EEXIST) {
            error = std::system_category().message(errno);
            return std::nullopt;
        }
    }
    error = "too many damaged copies are kept already";
    return std::nullopt;
}

struct Loaded {
    PrefsEntries entries;
    bool writable = true;  // false when a damaged file could not be kept aside
};

Loaded Load(const std::filesystem::path& path) {
    std::error_code ignored;
    // symlink_status does not follow links, so a link whose target is missing is not taken for a
    // first start.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) {  // the first start
        Debug::Log("Prefs: no " + path.string() + " yet; starting fresh");
        return {};
    }
    std::string error;
    const std::optional<std::string> contents = ReadRegularFile(path, file_limits::Prefs, error);
    // Reading and parsing share error; whether contents is set tells below which of them failed.
    std::optional<PrefsEntries> entries = contents ? PrefsFile::Parse(*contents, error) : std::nullopt;
    if (entries) return {std::move(*entries)};
    const std::string fault =
        "Prefs: " + path.string() + (contents ? " is damaged (" + error + ")" : " " + error);
    std::string asideError;
    if (const std::optional<std::filesystem::path> aside = KeepAside(path, asideError)) {
        Debug::LogWarning(fault + "; kept it as " + aside->string() + " and starting with empty preferences");
        // The damaged file has left this path, so the result stays writable and the next save
        // creates a new file.
        return {};
    }
    Debug::LogError(fault + " and cannot be kept aside (" + asideError +
                    "); starting with empty preferences that will not be saved");
    return {.entries = {}, .writable = false};
}

void Write() {
    PrefsState& state = State();
    if (state.path.empty()) {
        Debug::LogWarning(
            "Prefs: no preference file is open (call Prefs::Open); values are kept in memory only");
        return;
    }
    std::string error;
    if (!WriteFileAtomically(state.path, PrefsFile::Serialize(state.entries), error)) {
        // Logged once until a write succeeds. dirty stays set, so the next FlushIfDirty tries
        // again.
        if (!state.lastWriteFailed) Debug::LogError("Prefs: saving failed, will retry: " + error);
        state.lastWriteFailed = true;
        return;
    }
    state.dirty = false;
    state.lastWriteFailed = false;
}

}  // namespace

void Prefs::Open(const std::filesystem::path& filePath) {
    PrefsState& state = State();
    // Has to run before Load: reopening the same file then reads the values just written, and the
    // entries are still those of the old path.
    if (!state.path.empty()) FlushIfDirty();
    Loaded loaded = Load(filePath);
    // A damaged file that could not be moved leaves the path empty, which keeps Write from
    // replacing it.
    state.path = loaded.writable ? filePath : std::filesystem::path{};
    state.entries = std::move(loaded.entries);
    state.dirty = false;
    state.lastWriteFailed = false;
}

void Prefs::Close() {
    PrefsState& state = State();
    if (!state.path.empty()) FlushIfDirty();
    // Drops the entries as well, so getters return their defaults until values are set or a file
    // is opened.
    state = PrefsState{};
}

void Prefs::SetInt(std::string_view key, int value) {
    Store(key, value);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
    Store(key, value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) {
    // True for a value of whatever type, so a getter of another type can still return its default.
    return State().entries.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    PrefsState& state = State();
    const auto found = state.entries.find(key);
    // Deleting a missing key changes nothing and causes no write.
    if (found == state.entries.end()) return;
    state.entries.erase(found);
    state.dirty = true;
}

void Prefs::DeleteAll() {
    PrefsState& state = State();
    if (state.entries.empty()) return;
    state.entries.clear();
    state.dirty = true;
}

void Prefs::Save() {
    // Writes even when nothing changed, so saving after a first start creates the file.
    Write();
}

void Prefs::FlushIfDirty() {
    // Testing the path here avoids the warning that Write logs when no file is open, which matters
    // if this is called often.
    if (State().dirty && !State().path.empty()) Write();
}

bool Prefs::IsDirty() {
    return State().dirty;
}

}  // namespace engine
