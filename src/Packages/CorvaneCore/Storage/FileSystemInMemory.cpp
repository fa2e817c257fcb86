/*
 * Models a disk as a set of folder paths and a map from file path to bytes, both keyed by absolute
 * paths. The directory half, the file half and each stream share one State, so a change made
 * through one shows at once in the others. Folders are entries of their own, so a file can be
 * written only where its folder already exists. A stream works on a private buffer, and one opened
 * for writing stores that buffer in the map when it is disposed.
 */
#include "Packages/CorvaneCore/Storage/FileSystemInMemory.h"

#include "Runtime/Exception.h"
#include "Runtime/Strings.h"

#include <algorithm>
#include <sstream>

namespace Corvane::Core {

namespace {

class MemoryDirectory final : public IFileSystemDirectory
{
public:
    explicit MemoryDirectory(std::shared_ptr<FileSystemInMemory::State> state) : _state(std::move(state)) {}

    std::vector<std::string> GetDirectories(const std::string& path) override
    {
        const std::string folder = _state->Absolute(path);
        _state->RequireDirectory(folder);
        std::vector<std::string> found;
        // The set is ordered, so the result is sorted; its paths are absolute even when `path` is
        // relative.
        for (const std::string& directory : _state->Directories)
            if (IsChild(folder, directory))
                found.push_back(directory);
        return found;
    }
    std::vector<std::string> GetFiles(const std::string& path) override
    {
        const std::string folder = _state->Absolute(path);
        _state->RequireDirectory(folder);
        std::vector<std::string> found;
        for (const auto& [file, bytes] : _state->Files)
            if (IsChild(folder, file))
                found.push_back(file);
        return found;
    }
    void CreateDirectory(const std::string& path) override
    {
        // Grows the path one part at a time: "/a/b" adds "/a", then "/a/b". Existing folders are
        // no error, because inserting into a set twice changes nothing. When a part turns out to
        // be a file, the folders added before it stay.
        std::string partial;
        for (const std::string& part : Split(_state->Absolute(path), '/', EmptyParts::Drop)) {
            partial += "/" + part;
            if (_state->Files.contains(partial))
                throw IoException("The directory specified by path is a file");
            _state->Directories.insert(partial);
        }
    }
    bool Exists(const std::string& path) override { return _state->Directories.contains(_state->Absolute(path)); }
    void Delete(const std::string& path, bool recursive) override
    {
        const std::string folder = _state->Absolute(path);
        _state->RequireDirectory(folder);
        // The trailing "/" keeps siblings apart: for "/a" it matches "/a/x" but neither "/ab" nor
        // "/a" itself, which is why the folder is erased separately at the end.
        const auto inside = [&](const std::string& entry) { return entry.starts_with(folder + "/"); };
        const bool empty = std::ranges::none_of(_state->Directories, inside) &&
                           std::ranges::none_of(_state->Files, [&](const auto& file) { return inside(file.first); });
        if (!empty && !recursive)
            throw IoException("The directory is not empty: " + folder);
        std::erase_if(_state->Directories, inside);
        std::erase_if(_state->Files, [&](const auto& file) { return inside(file.first); });
        _state->Directories.erase(folder);
    }
    void Move(const std::string& source, const std::string& destination) override
    {
        const std::string from = _state->Absolute(source);
        const std::string to = _state->Absolute(destination);
        _state->RequireDirectory(from);
        // Swaps the leading part: moving "/a" to "/b" turns "/a/x" into "/b" + "/x", and "/a"
        // itself into "/b".
        const auto rename = [&](const std::string& entry) { return to + entry.substr(from.size()); };
        // Keys of a set or map cannot be changed in place, so both collections are rebuilt with
        // the renamed entries and then swapped in.
        std::set<std::string> directories;
        for (const std::string& directory : _state->Directories)
            directories.insert(directory == from || directory.starts_with(from + "/") ? rename(directory) : directory);
        std::map<std::string, std::string> files;
        for (auto& [file, bytes] : _state->Files)
            files.emplace(file.starts_with(from + "/") ? rename(file) : file, std::move(bytes));
        _state->Directories = std::move(directories);
        _state->Files = std::move(files);
    }

private:
    // True for direct children only: in "/a", "/a/b" counts, while "/a/b/c" has a further slash
    // and "/ab" lacks the prefix. The root already ends in a slash, so none is added, and the size
    // test keeps "/" from being its own child.
    static bool IsChild(const std::string& folder, const std::string& entry)
    {
        const std::string prefix = folder == "/" ? folder : folder + "/";
        return entry.size() > prefix.size() && entry.starts_with(prefix) &&
               entry.find('/', prefix.size()) == std::string::npos;
    }

    std::shared_ptr<FileSystemInMemory::State> _state;
};

class MemoryFile final : public IFileSystemFile
{
public:
    explicit MemoryFile(std::shared_ptr<FileSystemInMemory::State> state) : _state(std::move(state)) {}

    void WriteAllText(const std::string& path, std::string_view contents) override { WriteAllBytes(path, contents); }
    void WriteAllBytes(const std::string& path, std::string_view bytes) override
    {
        // Tested before the path is looked at, so a full disk is reported even when the folder is
        // missing too.
        if (_state->StorageIsFull)
            throw DiskFullException();
        const std::string file = Locate(path);
        _state->Files[file] = std::string(bytes);
    }
    std::string ReadAllText(const std::string& path) override { return ReadAllBytes(path); }
    std::vector<std::string> ReadAllLines(const std::string& path) override
    {
        std::vector<std::string> lines = Split(ReadAllText(path), '\n', EmptyParts::Drop);
        // Empty parts are dropped before the count, so "a\n" is one line and passes, while "a\nb"
        // throws.
        if (lines.size() > 1)
            throw NotImplementedException("The files in memory hold one line at most");
        return lines;
    }
    std::string ReadAllBytes(const std::string& path) override
    {
        const std::string file = Locate(path);
        const auto found = _state->Files.find(file);
        if (found == _state->Files.end())
            throw FileNotFoundException("Could not find file " + file);
        return found->second;
    }
    bool Exists(const std::string& path) override { return _state->Files.contains(_state->Absolute(path)); }
    void Move(const std::string& source, const std::string& destination) override
    {
        // Both paths are checked before anything changes, so a missing source or destination
        // folder leaves the files as they were. An existing destination is replaced. Erasing
        // before storing lets a file be moved onto itself without being lost.
        std::string bytes = ReadAllBytes(source);
        const std::string to = Locate(destination);
        _state->Files.erase(_state->Absolute(source));
        _state->Files[to] = std::move(bytes);
    }
    // Erasing a file that does not exist does nothing, but a missing folder or a path that names a
    // folder throws.
    void Delete(const std::string& path) override { _state->Files.erase(Locate(path)); }
    std::int64_t Size(const std::string& path) override
    {
        const auto found = _state->Files.find(_state->Absolute(path));
        return found == _state->Files.end() ? 0 : static_cast<std::int64_t>(found->second.size());
    }

private:
    /// The absolute path of a file whose folder exists and which is no folder itself.
    std::string Locate(const std::string& path) const
    {
        const std::string file = _state->Absolute(path);
        if (_state->Directories.contains(file))
            throw UnauthorizedAccessException("path specified a directory.");
        // "/a/b.txt" needs the folder "/a". For "/b.txt" the slash is at 0 and the cut would give
        // an empty text, so the root is named outright.
        const std::size_t slash = file.rfind('/');
        _state->RequireDirectory(slash == 0 ? "/" : file.substr(0, slash));
        return file;
    }

    std::shared_ptr<FileSystemInMemory::State> _state;
};

/// A stream whose content becomes the file when it is disposed.
class FileStreamInMemory final : public IFileStreamWrapper
{
public:
    FileStreamInMemory(const std::string& path, FileMode mode, FileSystemInMemory& fileSystem) :
        _path(path), _state(fileSystem.state)
    {
        IFileSystemFile& files = fileSystem.File();
        switch (mode) {
        // `_writes` stays false here, so whatever is put into the stream never reaches the file.
        case FileMode::Open: _stream.str(files.ReadAllBytes(path)); return;
        case FileMode::CreateNew:
        case FileMode::Create:
            if (mode == FileMode::CreateNew && files.Exists(path))
                files.Delete(path);
            // The empty file makes the path exist from the moment of opening, and makes a missing
            // folder or a full disk fail here. With Create, an existing file keeps its old bytes
            // until Dispose replaces them with the buffer, which starts empty.
            if (!files.Exists(path))
                files.WriteAllBytes(path, "");
            _writes = true;
            return;
        default: throw NotImplementedException("The files in memory open, create or create new only");
        }
    }

    void Flush(bool) override
    {
        // Reports a full disk for writing streams only. The stored file does not change here.
        if (_writes && _state->StorageIsFull)
            throw DiskFullException();
        _stream.flush();
    }
    std::iostream& Stream() override { return _stream; }
    void Dispose() override
    {
        // The exchange clears the flag, so a second Dispose cannot overwrite what was stored in
        // the meantime.
        if (std::exchange(_writes, false))
            _state->Files[_state->Absolute(_path)] = _stream.str();
    }

private:
    std::string _path;
    // Shared ownership lets the stream be disposed after the file system object itself is gone.
    std::shared_ptr<FileSystemInMemory::State> _state;
    std::stringstream _stream;
    bool _writes = false;
};

} // namespace

// `state` is declared before the two halves and so is built first; moving it below them would hand
// them an unbuilt pointer.
FileSystemInMemory::FileSystemInMemory() :
    _directory(std::make_unique<MemoryDirectory>(state)), _file(std::make_unique<MemoryFile>(state))
{}
FileSystemInMemory::~FileSystemInMemory() = default;

std::unique_ptr<IFileStreamWrapper> FileSystemInMemory::FileStream(const std::string& path, FileMode mode)
{
    return std::make_unique<FileStreamInMemory>(path, mode, *this);
}

} // namespace Corvane::Core
