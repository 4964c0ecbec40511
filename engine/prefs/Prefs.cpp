#include "engine/prefs/Prefs.h"

#include <bit>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {
namespace {

struct PrefsState {
    std::filesystem::path path;  // empty while no file is open
    PrefsEntries entries;
    bool dirty = false;
    bool lastWriteFailed = false;  // so that a failing disk logs once, not every frame
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Equal values, with floats compared by their bits (so 0 and -0 differ, and NaN equals itself).
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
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
        found->second = std::move(value);
    } else {
        return;
    }
    state.dirty = true;
}

template <typename T>
const T* Find(std::string_view key) {
    const PrefsState& state = State();
    const auto found = state.entries.find(key);
    return found == state.entries.end() ? nullptr : std::get_if<T>(&found->second);
}

PrefsEntries Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const int code = errno;
        if (code == ENOENT) {  // the first start: nothing stored yet
            Debug::Log("Prefs: no " + path.string() + " yet; starting fresh");
            return {};
        }
        Debug::LogWarning("Prefs: cannot read " + path.string() + " (" +
                          std::system_category().message(code) + "); starting with empty preferences");
        return {};
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    std::string error;
    std::optional<PrefsEntries> entries = PrefsFile::Parse(contents.str(), error);
    if (!entries) {
        Debug::LogWarning("Prefs: " + path.string() + " is damaged (" + error +
                          "); starting with empty preferences");
        return {};
    }
    return std::move(*entries);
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
    if (!state.path.empty()) FlushIfDirty();
    state.path = filePath;
    state.entries = Load(filePath);
    state.dirty = false;
    state.lastWriteFailed = false;
}

void Prefs::Close() {
    PrefsState& state = State();
    if (!state.path.empty()) FlushIfDirty();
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
    return State().entries.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    PrefsState& state = State();
    const auto found = state.entries.find(key);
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
    Write();
}

void Prefs::FlushIfDirty() {
    if (State().dirty && !State().path.empty()) Write();
}

bool Prefs::IsDirty() {
    return State().dirty;
}

}  // namespace engine
