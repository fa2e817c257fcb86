#pragma once

#include "Core/Preferences/IFileSystemSyncer.h"

namespace Quadrel::Core {

/// The syncer of file systems that need nothing.
class EmptyFileSystemSyncer final : public IFileSystemSyncer
{
public:
    void Sync() override {}
};

} // namespace Quadrel::Core
