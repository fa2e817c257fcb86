/*
 * Walks folder trees on the device and reads or writes whole files. The walk calls itself for each
 * subfolder and turns exceptions into a failed Result, whereas the two byte functions have no such
 * guard and let exceptions through.
 */
#include "Packages/CorvaneCore/Storage/FileUtil.h"

#include "Packages/CorvaneCore/Storage/FileSystem.h"

#include "Platform/Storage/Files.h"

#include "Runtime/Strings.h"

#include <algorithm>
#include <filesystem>
#include <regex>

namespace Corvane::Core {

namespace fs = std::filesystem;

namespace {

std::string GenericPath(const fs::path& path)
{
    return path.generic_string();
}

} // namespace

Result<std::string> FileUtil::RecurseFiles(const std::string& folderPath, const std::optional<std::string>& pattern,
                                           const std::function<void(const std::string&)>& action)
{
    try {
        // An invalid pattern throws here, inside the try, and so becomes a failed Result as well.
        const std::optional<std::regex> matcher = pattern ? std::optional(std::regex(*pattern)) : std::nullopt;
        std::vector<fs::path> files;
        std::vector<fs::path> folders;
        // The folder is listed in full before `action` runs, so files that `action` adds to it are
        // not visited.
        for (const fs::directory_entry& entry : fs::directory_iterator(folderPath))
            (entry.is_directory() ? folders : files).push_back(entry.path());
        std::ranges::sort(files);
        std::ranges::sort(folders);
        for (const fs::path& file : files) {
            const std::string path = Replace(GenericPath(file), "\\", "/");
            // A search, not a full match: "b" accepts "data/b.txt", and folder names count too.
            if (!matcher || std::regex_search(path, *matcher))
                action(path);
        }
        for (const fs::path& folder : folders) {
            Result<std::string> inner = RecurseFiles(folder.string(), pattern, action);
            // The first failure ends the walk; files already passed to `action` are not undone.
            if (!inner.IsSuccessful())
                return inner;
        }
        return Result<std::string>::Success();
    } catch (...) {
        return Result<std::string>::Error("Could not recurse files.", std::nullopt, nullptr, std::current_exception());
    }
}

std::string FileUtil::ReadAllBytes(const std::string& path)
{
    return Platform::ReadFile(path);
}

void FileUtil::WriteAllBytes(const std::string& path, std::string_view bytes)
{
    // The temporary FileSystem owns the object that File returns and lives until the statement
    // ends.
    FileSystem().File().WriteAllBytes(path, bytes);
}

} // namespace Corvane::Core
