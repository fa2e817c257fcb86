/*
 * Reads, writes and lists whole files, turning failed C calls into exceptions that carry the
 * system's reason. A write goes to a temporary sibling that is then renamed over the target.
 * RemoveStaleTemporaries finds such siblings by the same naming pattern, so the two functions must
 * change together.
 */
#include "Platform/Storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace Platform {

namespace fs = std::filesystem;

namespace {

using FileHandle = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// Reads errno, so call it before anything else that can change it, such as closing or removing a
// file.
FileException LastError(const std::string& action, const fs::path& file)
{
    const std::string reason = std::generic_category().message(errno);
    return FileException("Cannot " + action + " " + file.string() + ": " + reason);
}

} // namespace

std::string ReadFile(const fs::path& file)
{
    const FileHandle stream(std::fopen(file.c_str(), "rbe"));
    if (!stream) {
        throw LastError("read", file);
    }
    std::string bytes;
    std::array<char, 16384> buffer;
    // A count of 0 means the end or an error alike; ferror below tells them apart.
    while (const auto count = std::fread(buffer.data(), 1, buffer.size(), stream.get())) {
        bytes.append(buffer.data(), count);
    }
    if (std::ferror(stream.get())) {
        throw LastError("read", file);
    }
    return bytes;
}

std::optional<std::string> TryReadFile(const fs::path& file)
{
    try {
        return ReadFile(file);
    } catch (const FileException&) {
        return std::nullopt;
    }
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes)
{
    std::error_code ignored; // a folder that could not be made shows in the next step
    fs::create_directories(file.parent_path(), ignored);

    // The temporary sits in the target's own folder, so the rename stays within one file system
    // and can replace the target in one step.
    std::string temporary = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        throw LastError("write", file);
    }
    const FileHandle stream(fdopen(descriptor, "wb"));
    // Empty content skips fwrite, which would return 0 and look like a failure. The flush hands
    // the bytes to the kernel and fsync puts them on disk; both must precede the rename, or the
    // name could point at content that is not there yet.
    const bool written = stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
                         std::fflush(stream.get()) == 0 && fsync(descriptor) == 0;
    if (!written || std::rename(temporary.c_str(), file.c_str()) != 0) {
        // Taken before the removal, which can overwrite errno.
        const FileException error = LastError("write", file);
        fs::remove(temporary, ignored);
        throw error;
    }
}

void RemoveStaleTemporaries(const fs::path& file)
{
    // The suffix that `WriteFileAtomically` has `mkostemp` fill in.
    constexpr std::size_t SuffixLength = 6;
    const std::string prefix = file.filename().string() + ".";
    std::error_code ignored;
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        // For "prefs.json" this matches "prefs.json.aB3x9Z" but not "prefs.json.damaged", whose
        // suffix has seven letters.
        if (name.size() == prefix.size() + SuffixLength && name.starts_with(prefix) &&
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                        [](unsigned char c) { return std::isalnum(c) != 0; }) &&
            entry.is_regular_file(ignored)) {
            stale.push_back(entry.path());
        }
    }
    // Removed after the walk, because it is unspecified whether a running iterator notices
    // deletions.
    for (const auto& path : stale) {
        fs::remove(path, ignored);
    }
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> files;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    // The directory iterator gives no particular order.
    std::ranges::sort(files);
    return files;
}

} // namespace Platform
