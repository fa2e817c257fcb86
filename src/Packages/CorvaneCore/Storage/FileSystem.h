/*
 * Gives the device's folder and file operations through two objects that it owns for its whole
 * life, and opens streams itself. The references handed out by Directory and File end with this
 * object, so a caller must not keep them longer.
 */
#pragma once

#include "Packages/CorvaneCore/Storage/IFileStreamWrapper.h"
#include "Packages/CorvaneCore/Storage/IFileSystem.h"
#include "Packages/CorvaneCore/Storage/IFileSystemDirectory.h"
#include "Packages/CorvaneCore/Storage/IFileSystemFile.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace Corvane::Core {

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

} // namespace Corvane::Core
