#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Core {

/// Whole-file operations; texts are UTF-8. Failures throw the `IoException` family.
class IFileSystemFile
{
public:
    virtual ~IFileSystemFile() = default;
    virtual void WriteAllText(const std::string& path, std::string_view contents) = 0;
    virtual void WriteAllBytes(const std::string& path, std::string_view bytes) = 0;
    virtual std::string ReadAllText(const std::string& path) = 0;
    virtual std::vector<std::string> ReadAllLines(const std::string& path) = 0;
    virtual std::string ReadAllBytes(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual void Move(const std::string& sourceFileName, const std::string& destFileName) = 0;
    virtual void Delete(const std::string& path) = 0;
    /// The length, 0 when the file cannot be read.
    virtual std::int64_t Size(const std::string& path) = 0;
};

} // namespace Corvane::Core
