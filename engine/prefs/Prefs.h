#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The stored preferences: integers, floats and texts by key, kept in one file of the data folder.
// Changes live in memory and are written by FlushIfDirty, which the frame loop calls at the end
// of every frame and on pause and quit, or at once by Save. Every write replaces the file
// atomically, so a crash leaves the previous or the new values, never a mix.
// Reading a key stored as another type gives the default. Main thread only.
//
//   Prefs::Open(dataPath / "prefs.txt");
//   Prefs::SetInt("COINS", Prefs::GetInt("COINS", 0) + 10);
//   // ... written at the end of the frame.
class Prefs {
public:
    Prefs() = delete;

    // Loads the store from filePath, first flushing the file open before (if any). A missing file
    // gives an empty store. A file that cannot be read (damaged, cut off, of a newer format, not a
    // regular file, too large) is first moved to "<file>.damaged" (or ".damaged.2", ... never
    // replacing one kept before) and the log says where; should that fail, the empty store is
    // kept in memory only, so nothing ever writes over the unread file.
    static void Open(const std::filesystem::path& filePath);
    // Flushes pending changes, then forgets the file and the values.
    static void Close();

    static void SetInt(std::string_view key, int value);
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the whole store now (even when unchanged). Without an open file the values stay in
    // memory only and a warning is logged.
    static void Save();
    // Writes the store when it changed since the last successful write. A failed write logs an
    // error and leaves the store dirty, so the next flush tries again.
    static void FlushIfDirty();
    [[nodiscard]] static bool IsDirty();
};

}  // namespace engine
