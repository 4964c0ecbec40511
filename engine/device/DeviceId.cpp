/*
 * Derives the device identifier by reading the machine id, or the host name if there is none, and
 * hashing it with the application key. UniqueIdentifier does this once per process and hands out
 * copies of the stored result.
 */
#include "engine/device/DeviceId.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <fstream>
#include <mutex>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// The game's own key: ids of other programs made from the same machine id do not match ours.
constexpr std::string_view kApplicationKey = "brickfield.device-id.v1";
// Two digits per byte, so 16 of the 32 bytes of the SHA-256 digest are used.
constexpr std::size_t kIdentifierDigits = 32;
constexpr std::array<const char*, 2> kMachineIdFiles = {"/etc/machine-id", "/var/lib/dbus/machine-id"};

// The result is a view into the argument, which must outlive it. Text of blanks alone gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The first file whose first line is not blank wins. The line is returned untrimmed, as
// FromMachineId trims it.
std::string ReadMachineId() {
    for (const char* file : kMachineIdFiles) {
        std::ifstream in(file);
        std::string line;
        if (in && std::getline(in, line) && !Trimmed(line).empty()) return line;
    }
    return {};
}

std::string HostName() {
    std::array<char, HOST_NAME_MAX + 1> name{};
    // The last byte is held back and stays zero, since a truncated name may arrive without a
    // terminator.
    if (gethostname(name.data(), name.size() - 1) != 0) return "localhost";
    return name.data();
}

}  // namespace

std::string DeviceId::FromMachineId(std::string_view machineId) {
    const std::string_view id = Trimmed(machineId);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), id.data(), static_cast<int>(id.size()),
         reinterpret_cast<const unsigned char*>(kApplicationKey.data()), kApplicationKey.size(), digest.data(), &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length && text.size() < kIdentifierDigits; ++i) {
        // High half first: the byte 0xa7 becomes "a7".
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0x0f];
    }
    return text;
}

std::string DeviceId::UniqueIdentifier() {
    static std::once_flag once;
    static std::string identifier;
    // Concurrent first callers wait for a single computation, so the warning is logged at most
    // once.
    std::call_once(once, [] {
        std::string machineId = ReadMachineId();
        if (machineId.empty()) {
            Debug::LogWarning("No machine id on this system; the device id is derived from the host name");
            machineId = "host:" + HostName();
        }
        identifier = FromMachineId(machineId);
    });
    return identifier;
}

}  // namespace engine
