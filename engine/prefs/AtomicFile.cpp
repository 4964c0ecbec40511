/*
 * Writes the contents to a temporary file, syncs and closes it, and only then renames it over the
 * target. Syncing first matters: otherwise a power loss could leave the new name on data that
 * never reached the disk. A failure from the first write up to the rename removes the temporary,
 * and its error text is built before the cleanup calls, which may change errno.
 */
#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::string Describe(std::string_view step, const std::filesystem::path& path) {
    // Saved first, because building the string below may change errno.
    const int code = errno;
    std::string out{step};
    out += " ";
    out += path.string();
    out += ": ";
    out += std::system_category().message(code);
    return out;
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            // A signal arrived before any byte was written, so the same write is repeated.
            if (errno == EINTR) continue;
            return false;
        }
        // A write may be partial: if 4 of 10 bytes went out, the loop goes on with the other 6.
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable.
bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Describe("cannot open folder", folder);
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced) error = Describe("cannot sync folder", folder);
    ::close(fd);
    return synced;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string& error) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    // O_TRUNC lets a temporary left by an interrupted run be reused.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = Describe("cannot create", temporary);
        return false;
    }
    if (!WriteAll(fd, contents)) {
        error = Describe("cannot write", temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::fsync(fd) != 0) {
        error = Describe("cannot sync", temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    // close can report a delayed write error, so it is checked before the old file is replaced.
    if (::close(fd) != 0) {
        error = Describe("cannot close", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Describe("cannot replace", path);
        ::unlink(temporary.c_str());
        return false;
    }
    // A bare file name has no parent path; its folder is the current one.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path{"."};
    return SyncFolder(folder, error);
}

}  // namespace engine
