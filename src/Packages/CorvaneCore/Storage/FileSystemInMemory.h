#pragma once

#include "Packages/CorvaneCore/Storage/IFileStreamWrapper.h"
#include "Packages/CorvaneCore/Storage/IFileSystem.h"
#include "Packages/CorvaneCore/Storage/IFileSystemDirectory.h"
#include "Packages/CorvaneCore/Storage/IFileSystemFile.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Corvane::Core {

/// Files in memory, for tests: paths are absolute from "/" or relative to the current folder, and the disk can be
/// made full.
class FileSystemInMemory final : public IFileSystem
{
public:
    static constexpr std::string_view Separator = "/";

    struct State
    {
        std::set<std::string> Directories{"/"};
        std::map<std::string, std::string> Files;
        std::string Cwd = "/";
        /// While true every write fails as a full disk would.
        bool StorageIsFull = false;

        std::string Absolute(const std::string& path) const;
        /// Throws unless the folder exists and no part of its path is a file.
        void RequireDirectory(const std::string& absolute) const;
    };

    FileSystemInMemory();
    ~FileSystemInMemory() override;

    IFileSystemDirectory& Directory() override { return *_directory; }
    IFileSystemFile& File() override { return *_file; }
    /// Open reads a copy; create and create-new write the file when the stream is disposed.
    std::unique_ptr<IFileStreamWrapper> FileStream(const std::string& path, FileMode mode) override;

    const std::shared_ptr<State> state = std::make_shared<State>();

private:
    std::unique_ptr<IFileSystemDirectory> _directory;
    std::unique_ptr<IFileSystemFile> _file;
};

} // namespace Corvane::Core
