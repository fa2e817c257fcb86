/*
 * Carries out directory, file and stream operations on the real disk, and defines the path helpers
 * of the in-memory file system's state. FileSystem creates one directory and one file object when
 * constructed, and a new stream object per FileStream call. Failures that the code checks for
 * itself surface as IoException or FileNotFoundException; the std::filesystem calls made without
 * an error code throw filesystem_error instead.
 */
#include "Packages/CorvaneCore/Storage/FileSystem.h"

#include "Packages/CorvaneCore/Storage/FileSystemInMemory.h"
#include "Packages/CorvaneCore/Storage/IFileStreamWrapper.h"
#include "Packages/CorvaneCore/Storage/IFileSystem.h"
#include "Packages/CorvaneCore/Storage/IFileSystemDirectory.h"
#include "Packages/CorvaneCore/Storage/IFileSystemFile.h"

#include "Platform/Storage/Files.h"

#include "Runtime/Strings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Corvane::Core {

namespace fs = std::filesystem;
namespace {

class SystemDirectory final : public IFileSystemDirectory
{
public:
    std::vector<std::string> GetDirectories(const std::string& path) override { return List(path, true); }
    std::vector<std::string> GetFiles(const std::string& path) override { return List(path, false); }
    // Makes missing parents as well; a directory that already exists is no error.
    void CreateDirectory(const std::string& path) override { fs::create_directories(path); }
    bool Exists(const std::string& path) override { return fs::is_directory(path); }
    void Delete(const std::string& path, bool recursive) override
    {
        // Without recursion a directory that still has entries makes remove throw. A missing path
        // passes silently either way.
        if (recursive)
            fs::remove_all(path);
        else
            fs::remove(path);
    }
    void Move(const std::string& source, const std::string& destination) override { fs::rename(source, destination); }

private:
    // Lists one level only and returns each name with the given path in front. Whatever is not a
    // directory counts as a file; links are judged by their target.
    static std::vector<std::string> List(const std::string& path, bool directories)
    {
        std::vector<std::string> entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(path))
            if (entry.is_directory() == directories)
                entries.push_back(entry.path().string());
        // The iterator's order is unspecified, so sorting makes the result repeatable.
        std::ranges::sort(entries);
        return entries;
    }
};

class SystemFile final : public IFileSystemFile
{
public:
    void WriteAllText(const std::string& path, std::string_view contents) override { WriteAllBytes(path, contents); }
    void WriteAllBytes(const std::string& path, std::string_view bytes) override
    {
        // Binary mode keeps newlines as given, and an existing file is emptied on opening. Missing
        // parent directories are not created, so opening fails there and throws.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
            throw IoException("Cannot write " + path);
    }
    std::string ReadAllText(const std::string& path) override { return ReadAllBytes(path); }
    std::vector<std::string> ReadAllLines(const std::string& path) override
    {
        return Split(ReadAllText(path), '\n', EmptyParts::Drop);
    }
    std::string ReadAllBytes(const std::string& path) override
    {
        // Checked first so that a missing file has its own exception type.
        if (!fs::exists(path))
            throw FileNotFoundException("Could not find file " + path);
        return Platform::ReadFile(path);
    }
    bool Exists(const std::string& path) override { return fs::is_regular_file(path); }
    // An existing destination file is replaced.
    void Move(const std::string& source, const std::string& destination) override { fs::rename(source, destination); }
    void Delete(const std::string& path) override { fs::remove(path); }
    std::int64_t Size(const std::string& path) override
    {
        // The error code keeps file_size from throwing; a missing file therefore reports 0, just
        // like an empty one.
        std::error_code error;
        const auto size = fs::file_size(path, error);
        return error ? 0 : static_cast<std::int64_t>(size);
    }
};

class FileStreamInSystem final : public IFileStreamWrapper
{
public:
    // CreateNew insists that the path is free and Open that it exists; both are checked before the
    // stream could create or empty anything.
    FileStreamInSystem(const std::string& path, FileMode mode)
    {
        if (mode == FileMode::CreateNew && fs::exists(path))
            throw IoException("The file exists: " + path);
        if (mode == FileMode::Open && !fs::exists(path))
            throw FileNotFoundException("Could not find file " + path);
        // Each mode opens for reading and writing, so a file without write permission cannot be
        // opened even with Open. Adding trunc or app lets the stream create a missing file, but
        // plain in and out do not, which is why OpenOrCreate first makes an empty one.
        std::ios::openmode flags = std::ios::binary | std::ios::in | std::ios::out;
        if (mode == FileMode::Create || mode == FileMode::CreateNew || mode == FileMode::Truncate)
            flags |= std::ios::trunc;
        else if (mode == FileMode::Append)
            flags |= std::ios::app;
        else if (mode == FileMode::OpenOrCreate && !fs::exists(path))
            std::ofstream(path, std::ios::binary).close();
        _stream.open(path, flags);
        if (!_stream)
            throw IoException("Cannot open " + path);
    }

    void Flush(bool) override { _stream.flush(); }
    std::iostream& Stream() override { return _stream; }
    void Dispose() override { _stream.close(); }

private:
    std::fstream _stream;
};

} // namespace

FileSystem::FileSystem() : _directory(std::make_unique<SystemDirectory>()), _file(std::make_unique<SystemFile>()) {}
FileSystem::~FileSystem() = default;

std::unique_ptr<IFileStreamWrapper> FileSystem::FileStream(const std::string& path, FileMode mode)
{
    return std::make_unique<FileStreamInSystem>(path, mode);
}

// Puts the working directory before a relative path and strips trailing slashes. With Cwd "/home",
// "a/b/" becomes "/home/a/b" and an empty path becomes "/home". Parts such as ".." are not
// resolved.
std::string FileSystemInMemory::State::Absolute(const std::string& path) const
{
    // The root already ends in a slash, so adding another would give "//a" instead of "/a".
    std::string absolute = path.starts_with('/') ? path : (Cwd == "/" ? "/" : Cwd + "/") + path;
    // The size check keeps the root itself as "/".
    while (absolute.size() > 1 && absolute.ends_with('/'))
        absolute.pop_back();
    return absolute;
}

// Checks each ancestor from the top, then the path itself: "/a/b" tests "/a", then "/a/b". The
// root has no parts and passes even if it is not listed.
void FileSystemInMemory::State::RequireDirectory(const std::string& absolute) const
{
    std::string partial;
    for (const std::string& part : Split(absolute, '/', EmptyParts::Drop)) {
        partial += "/" + part;
        // Tested before the directories, so a file in the way is reported as such and not as a
        // missing part.
        if (Files.contains(partial))
            throw IoException("The directory specified by path is a file");
        if (!Directories.contains(partial))
            throw DirectoryNotFoundException("Could not find a part of the path " + absolute);
    }
}

} // namespace Corvane::Core
