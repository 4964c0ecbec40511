/*
 * Collects entries in memory and writes them as one zip archive. AddFolder passes each file to
 * AddFile, which reads it and passes the bytes to AddBytes, where the path is checked and an entry
 * is added or replaced. Nothing reaches the disk until Save, which builds a temporary archive and
 * renames it over the target. Save leaves the collected entries unchanged, so it can be called
 * again.
 */
#include "engine/net/AssetBundleWriter.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {

bool AssetBundleWriter::IsValidEntryPath(std::string_view entryPath) {
    if (entryPath.empty() || entryPath.front() == '/' || entryPath.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound includes the size itself so that a trailing slash is caught: for "UI/" the second
    // round starts at 3, finds an empty segment and returns false.
    while (start <= entryPath.size()) {
        std::size_t end = entryPath.find('/', start);
        if (end == std::string_view::npos) end = entryPath.size();
        const std::string_view segment = entryPath.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    // The cast matters where char is signed: bytes of non-ASCII UTF-8 names would be negative and
    // wrongly count as control characters.
    return std::none_of(entryPath.begin(), entryPath.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// The pointer refers into entries_ and becomes invalid when a later push_back reallocates, so use
// it at once.
AssetBundleWriter::Entry* AssetBundleWriter::FindEntry(std::string_view path) {
    for (Entry& entry : entries_)
        if (entry.path == path) return &entry;
    return nullptr;
}

bool AssetBundleWriter::AddBytes(std::string_view entryPath, std::vector<std::uint8_t> bytes) {
    if (!IsValidEntryPath(entryPath)) {
        Debug::LogError("Bad bundle entry path: " + std::string(entryPath));
        return false;
    }
    // A replaced entry keeps its place in the order; only its bytes change.
    if (Entry* existing = FindEntry(entryPath))
        existing->bytes = std::move(bytes);
    else
        entries_.push_back({std::string(entryPath), std::move(bytes)});
    return true;
}

bool AssetBundleWriter::AddFile(std::string_view entryPath, const std::filesystem::path& source) {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        Debug::LogError("Cannot read " + source.string() + " for the bundle");
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return AddBytes(entryPath, std::move(bytes));
}

bool AssetBundleWriter::AddFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // Listing errors go into the error code and end the loop, and the check after it then rejects
    // the whole folder before a file is added.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file()) files.push_back(it->path());
    if (error) {
        Debug::LogError("Cannot list " + folder.string() + ": " + error.message());
        return false;
    }
    // Sorted, so the same folder always gives the same bundle.
    std::sort(files.begin(), files.end());
    bool allAdded = true;
    // AddFile stands on the left of &&, so the remaining files are still added after one fails.
    // For folder "src/UI", the file "src/UI/a/b.json" gets the path "a/b.json".
    for (const std::filesystem::path& file : files)
        allAdded = AddFile(file.lexically_relative(folder).generic_string(), file) && allAdded;
    return allAdded;
}

bool AssetBundleWriter::Save(const std::filesystem::path& bundleFile) const {
    // libzip writes no file at all for an empty archive.
    if (entries_.empty()) {
        Debug::LogError("Bundle " + bundleFile.string() + " would be empty; nothing written");
        return false;
    }
    const std::filesystem::path temporary = bundleFile.string() + ".tmp";
    int errorCode = 0;
    // Truncating discards whatever a temporary file of the same name still holds.
    zip_t* zip = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
    if (zip == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        Debug::LogError("Cannot create bundle " + bundleFile.string() + ": " + zip_error_strerror(&error));
        zip_error_fini(&error);
        return false;
    }
    for (const Entry& entry : entries_) {
        // The buffer is not copied, so the entries must stay untouched until zip_close has read
        // them.
        zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        if (source == nullptr || zip_file_add(zip, entry.path.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // zip_file_add takes over the source only on success, so after a failure it is freed
            // here.
            if (source != nullptr) zip_source_free(source);
            Debug::LogError("Cannot add " + entry.path + " to the bundle: " + zip_strerror(zip));
            zip_discard(zip);
            return false;
        }
    }
    // The archive is written at this point. If that fails the handle stays open, which is why its
    // message can still be read and it then has to be discarded.
    if (zip_close(zip) != 0) {
        Debug::LogError("Cannot write bundle " + bundleFile.string() + ": " + zip_strerror(zip));
        zip_discard(zip);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code error;
    // Replaces an existing bundle in one step, and only after the new one is complete.
    std::filesystem::rename(temporary, bundleFile, error);
    if (error) {
        Debug::LogError("Cannot write bundle " + bundleFile.string() + ": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace engine
