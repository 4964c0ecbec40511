/*
 * Opens a zip archive held fully in memory and serves its file entries by path. OpenFile reads the
 * file and hands the bytes to OpenMemory, which opens them with libzip and passes the archive to
 * the private constructor, where the entry paths are listed once. Lookups scan that list, while
 * reads go back to the archive and verify size and checksum before returning data. Failures to
 * open or read are logged and reported as an empty optional.
 */
#include "engine/net/AssetBundle.h"

#include <zip.h>
#include <zlib.h>

#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"

namespace engine {

// Lives behind a unique_ptr, so moving an AssetBundle leaves the bytes at the address libzip reads
// from.
struct AssetBundle::Archive {
    std::vector<std::uint8_t> bytes;  // must outlive the archive that reads them
    zip_t* zip = nullptr;

    ~Archive() {
        // Closes the archive without writing. The destructor body runs before the members are
        // destroyed, so the bytes are still there at this point.
        if (zip != nullptr) zip_discard(zip);
    }
};

namespace {

std::string_view WithoutExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder name, so "v1.2/readme" stays whole. Only the
    // last extension goes: "a.tar.gz" becomes "a.tar".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

}  // namespace

std::optional<AssetBundle> AssetBundle::OpenFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Asset bundle not found: " + file.string());
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<AssetBundle> bundle = OpenMemory(std::move(bytes));
    // Adds the file name to the log, as OpenMemory sees only bytes.
    if (!bundle) Debug::LogError("Cannot open asset bundle " + file.string());
    return bundle;
}

std::optional<AssetBundle> AssetBundle::OpenMemory(std::vector<std::uint8_t> bytes) {
    // libzip would take no bytes for a new, empty archive.
    if (bytes.empty()) {
        Debug::LogError("Asset bundle is empty");
        return std::nullopt;
    }
    auto archive = std::make_unique<Archive>();
    archive->bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which it reads in place; the bytes must therefore
    // already be in their final home.
    zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &error);
    if (source != nullptr) {
        archive->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        // A successful open takes over the source; after a failed one it still belongs to this
        // function.
        if (archive->zip == nullptr) zip_source_free(source);
    }
    if (archive->zip == nullptr) {
        Debug::LogError(std::string("Asset bundle is not readable: ") + zip_error_strerror(&error));
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_error_fini(&error);
    return AssetBundle(std::move(archive));
}

AssetBundle::AssetBundle(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {
    const zip_int64_t count = zip_get_num_entries(archive_->zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive_->zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (name == nullptr) continue;
        std::string path(name);
        // Names ending in "/" are folders. Leaving them out means Contains and FindResource only
        // ever match files.
        if (!path.empty() && path.back() != '/') entryPaths_.push_back(std::move(path));
    }
}

// Defaulted here and not in the header, because deleting an Archive needs its full definition.
AssetBundle::AssetBundle(AssetBundle&&) noexcept = default;
AssetBundle& AssetBundle::operator=(AssetBundle&&) noexcept = default;
AssetBundle::~AssetBundle() = default;

bool AssetBundle::Contains(std::string_view entryPath) const {
    for (const std::string& path : entryPaths_)
        if (path == entryPath) return true;
    return false;
}

std::optional<std::string> AssetBundle::FindResource(std::string_view resourcePath) const {
    for (const std::string& path : entryPaths_)
        if (path == resourcePath || WithoutExtension(path) == resourcePath) return path;
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> AssetBundle::ReadBytes(std::string_view entryPath) const {
    // libzip expects a null-terminated string, which a string_view does not guarantee.
    const std::string name(entryPath);
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The valid flags tell which fields libzip filled in, so the size is used only after its flag
    // is checked.
    if (!Contains(entryPath) || zip_stat(archive_->zip, name.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        Debug::LogError("Asset bundle has no entry " + name);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(archive_->zip, name.c_str(), 0);
    if (file == nullptr) {
        Debug::LogError("Cannot read bundle entry " + name + ": " + zip_strerror(archive_->zip));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(stat.size);
    const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
    // A negative count means an error and must be ruled out before the cast, which would turn it
    // into a huge unsigned number.
    const bool complete = read >= 0 && static_cast<zip_uint64_t>(read) == stat.size;
    // libzip checks the checksum only on a read past the end, so it is checked here.
    const bool intact = zip_fclose(file) == 0 && (stat.valid & ZIP_STAT_CRC) != 0 &&
                        crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())) == stat.crc;
    if (!complete || !intact) {
        Debug::LogError("Bundle entry " + name + " is damaged");
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> AssetBundle::ReadText(std::string_view entryPath) const {
    std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(entryPath);
    if (!bytes) return std::nullopt;
    // Copies the bytes as they are, with no conversion of encoding or line ends.
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
