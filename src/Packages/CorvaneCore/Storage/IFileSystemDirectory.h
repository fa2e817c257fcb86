/*
 * Declares the folder operations that a file system offers, so that callers work the same on any
 * storage.
 */
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Corvane::Core {

class IFileSystemDirectory
{
public:
    virtual ~IFileSystemDirectory() = default;
    virtual std::vector<std::string> GetDirectories(const std::string& path) = 0;
    virtual std::vector<std::string> GetFiles(const std::string& path) = 0;
    /// Creates every missing folder along the path.
    virtual void CreateDirectory(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    // The default for `recursive` belongs to this declaration; a call through an overriding class
    // that states no default must pass the flag.
    virtual void Delete(const std::string& path, bool recursive = false) = 0;
    virtual void Move(const std::string& sourceDirName, const std::string& destDirName) = 0;
};

} // namespace Corvane::Core
