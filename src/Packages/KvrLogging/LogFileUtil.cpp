/*
 * Gives the file writers stateless helpers that put failures into words, measure an open file and
 * list a folder's log files.
 */
#include "Packages/KvrLogging/LogFileUtil.h"

#include "Runtime/Exception.h"
#include "Runtime/Strings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace Kvr::Logging {

namespace fs = std::filesystem;

std::string FailureText()
{
    // Needs a caller inside a catch block; elsewhere there is no current exception to describe.
    return Runtime::Describe(std::current_exception());
}

std::string ErrnoText(std::string_view operation, const fs::path& file)
{
    // Call this straight after the failing operation, since later system calls can overwrite
    // `errno`.
    return std::string(operation) + " " + file.string() + ": " + std::strerror(errno);
}

std::int64_t FileSize(int descriptor, const fs::path& file)
{
    struct stat facts{};
    // Measures through the descriptor, so the path serves only the error text.
    if (::fstat(descriptor, &facts) != 0)
        throw Runtime::IoException(ErrnoText("Cannot measure", file));
    return facts.st_size;
}

std::vector<fs::path> FilesWithPrefix(const fs::path& folder, std::string_view prefix)
{
    std::vector<fs::path> files;
    // A folder that cannot be opened yields an empty list instead of an exception.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename().string().starts_with(prefix))
            files.push_back(entry.path());
    }
    // A directory is read in no particular order, and callers depend on the sorted one.
    std::ranges::sort(files);
    return files;
}

} // namespace Kvr::Logging
