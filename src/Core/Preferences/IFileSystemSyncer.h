#pragma once

namespace Quadrel::Core {

/// A hook for file systems that must be told to make written files durable.
class IFileSystemSyncer
{
public:
    virtual ~IFileSystemSyncer() = default;
    virtual void Sync() = 0;
};

} // namespace Quadrel::Core
