#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace app {

// The data folder of one running program: created when missing, proven writable and locked, so
// a second program on the same folder is refused instead of writing over this one's files. The
// lock is held until the object is destroyed (or the process ends).
class DataFolder {
public:
    // The lock file kept in the folder.
    static constexpr const char* LockFileName = "brickfield.lock";

    // None, with a one-line reason in error, when the folder cannot be made, is not a folder,
    // cannot be written or is in use by another program.
    [[nodiscard]] static std::unique_ptr<DataFolder> Open(const std::filesystem::path& path, std::string& error);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    explicit DataFolder(int lockFd) : lockFd_(lockFd) {}

    int lockFd_;
};

}  // namespace app
