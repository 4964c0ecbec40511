/*
 * Prepares the data folder in three steps: create it, prove that a file can be made in it, and
 * take an exclusive lock on a file inside. Open stops at the first step that fails and returns
 * null with the reason; on success the returned object owns the lock's descriptor.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace app {
namespace {

std::string Reason() { return std::system_category().message(errno); }

// Creating and removing a file is what saving does (through a temporary file and a rename).
bool CanCreateFiles(const std::filesystem::path& folder, std::string& reason) {
    const std::filesystem::path probe = folder / ".brickfield-write-test";
    // O_CREAT without O_EXCL lets a probe file left behind by a killed run be opened again instead
    // of failing the test.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = Reason();
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace

std::unique_ptr<DataFolder> DataFolder::Open(const std::filesystem::path& path, std::string& error) {
    const std::string where = "the data folder \"" + path.string() + "\"";
    std::error_code code;
    std::filesystem::create_directories(path, code);
    // The folder's state decides, not code, which only adds detail to the message.
    if (!std::filesystem::is_directory(path)) {
        error = where + " is not a folder and cannot be made one" + (code ? " (" + code.message() + ")" : "");
        return nullptr;
    }
    std::string reason;
    if (!CanCreateFiles(path, reason)) {
        error = where + " cannot be written (" + reason + "); nothing would be saved";
        return nullptr;
    }
    const std::filesystem::path lockPath = path / LockFileName;
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = where + " cannot be locked (" + Reason() + ")";
        return nullptr;
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for its
    // holder to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        error = busy ? where + " is in use by another running brickfield"
                     : where + " cannot be locked (" + Reason() + ")";
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<DataFolder>(new DataFolder(fd));
}

// Closing the descriptor releases the lock. The file itself stays, and its presence alone does not
// block the next start.
DataFolder::~DataFolder() { ::close(lockFd_); }

}  // namespace app
