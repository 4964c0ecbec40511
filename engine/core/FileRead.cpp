/*
 * Reads a whole regular file into a string under a byte limit, working through a POSIX descriptor.
 * The file is opened first and then checked through that descriptor, so the checks and the reads
 * concern the same file even if the path is replaced meanwhile. The size from fstat only rejects
 * early and sizes the buffer; the read loop goes on to end of file and tests the limit again.
 */
#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include "engine/core/NumberText.h"

namespace engine {
namespace {

// Uses errno, so it must be called right after the failing call, before another call can overwrite
// it.
std::string SystemReason() { return "cannot be read (" + std::system_category().message(errno) + ")"; }

std::string TooLarge(std::size_t maxBytes) {
    return "is larger than " + number_text::IntegerText(static_cast<std::int64_t>(maxBytes)) + " bytes";
}

// Closes the descriptor on every return path. Copying is deleted because two holders would close
// the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    [[nodiscard]] int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& error) {
    // Non-blocking, so that opening a FIFO without a writer returns at once; fstat then refuses it.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        error = SystemReason();
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        error = SystemReason();
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = "is not a regular file";
        return std::nullopt;
    }
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        error = TooLarge(maxBytes);
        return std::nullopt;
    }
    std::string contents;
    contents.resize(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    // Only a read of 0 bytes ends the loop. A 10-byte file fills its buffer on the first read, the
    // buffer grows (to 4096 when the limit allows), and the second read returns 0.
    while (true) {
        // One byte of room past the limit tells a file that grew beyond it.
        if (filled == contents.size()) contents.resize(std::min(maxBytes + 1, std::max<std::size_t>(filled * 2, 4096)));
        const ssize_t got = ::read(fd.get(), contents.data() + filled, contents.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = SystemReason();
            return std::nullopt;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
        if (filled > maxBytes) {
            error = TooLarge(maxBytes);
            return std::nullopt;
        }
    }
    // Cuts the spare room off the end, and also covers a file that shrank after fstat.
    contents.resize(filled);
    return contents;
}

}  // namespace engine
