#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Core {

struct FileUtil
{
    /// Every file whose path (with "/" separators) matches `pattern`, a folder's files before its subfolders'. A
    /// failing file operation gives the failure "Could not recurse files.".
    static Result<std::string> RecurseFiles(const std::string& folderPath, const std::optional<std::string>& pattern,
                                            const std::function<void(const std::string&)>& action);
    static std::string ReadAllBytes(const std::string& path);
    static void WriteAllBytes(const std::string& path, std::string_view bytes);
};

} // namespace Corvane::Core
