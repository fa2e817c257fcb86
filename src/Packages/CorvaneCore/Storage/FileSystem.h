#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Runtime/Exception.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Core {

QUADREL_EXCEPTION(FileNotFoundException, IoException);
QUADREL_EXCEPTION(DirectoryNotFoundException, IoException);
QUADREL_EXCEPTION(UnauthorizedAccessException, IoException);
QUADREL_EXCEPTION(NotImplementedException, Exception);

/// The device has no room left: the conventional error code 39.
class DiskFullException : public IoException
{
public:
    explicit DiskFullException(std::string message = "Disk Full") : IoException(std::move(message)) {}
    static constexpr int Code = 39;
};

enum class FileMode { CreateNew = 1, Create = 2, Open = 3, OpenOrCreate = 4, Truncate = 5, Append = 6 };

/// An open file. Disposing it closes it.
class IFileStreamWrapper : public IDisposable
{
public:
    virtual void Flush(bool toDisk) = 0;
    virtual std::iostream& Stream() = 0;
};

class IFileSystemDirectory
{
public:
    virtual ~IFileSystemDirectory() = default;
    virtual std::vector<std::string> GetDirectories(const std::string& path) = 0;
    virtual std::vector<std::string> GetFiles(const std::string& path) = 0;
    /// Creates every missing folder along the path.
    virtual void CreateDirectory(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual void Delete(const std::string& path, bool recursive = false) = 0;
    virtual void Move(const std::string& sourceDirName, const std::string& destDirName) = 0;
};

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

/// Where the kit keeps its files, so that it does not depend on where it runs.
class IFileSystem : public virtual Object
{
public:
    virtual IFileSystemDirectory& Directory() = 0;
    virtual IFileSystemFile& File() = 0;
    virtual std::unique_ptr<IFileStreamWrapper> FileStream(const std::string& path, FileMode mode) = 0;
};

/// The device's files.
class FileSystem final : public IFileSystem
{
public:
    FileSystem();
    ~FileSystem() override;

    IFileSystemDirectory& Directory() override { return *_directory; }
    IFileSystemFile& File() override { return *_file; }
    std::unique_ptr<IFileStreamWrapper> FileStream(const std::string& path, FileMode mode) override;

private:
    std::unique_ptr<IFileSystemDirectory> _directory;
    std::unique_ptr<IFileSystemFile> _file;
};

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
