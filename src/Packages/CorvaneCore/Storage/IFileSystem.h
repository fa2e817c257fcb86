#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneCore/Storage/IFileStreamWrapper.h"
#include "Packages/CorvaneCore/Storage/IFileSystemDirectory.h"
#include "Packages/CorvaneCore/Storage/IFileSystemFile.h"

#include "Runtime/Exception.h"

#include <iosfwd>
#include <memory>
#include <string>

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

/// Where the kit keeps its files, so that it does not depend on where it runs.
class IFileSystem : public virtual Object
{
public:
    virtual IFileSystemDirectory& Directory() = 0;
    virtual IFileSystemFile& File() = 0;
    virtual std::unique_ptr<IFileStreamWrapper> FileStream(const std::string& path, FileMode mode) = 0;
};

} // namespace Corvane::Core
