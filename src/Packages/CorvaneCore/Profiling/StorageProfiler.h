#pragma once

#include "Packages/CorvaneCore/Profiling/ProfilingData.h"
#include "Packages/CorvaneCore/Profiling/StorageScopeManager.h"

#include <cstdint>
#include <iosfwd>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Core {

/// The same for files: bytes read and written per file and per place in code. Switched off likewise.
class StorageProfiler
{
public:
    static constexpr bool IsEnabled() { return false; }
    static constexpr bool TryActivate() { return false; }

    static void RegisterStorageInputTransfer([[maybe_unused]] std::string_view file,
                                             [[maybe_unused]] std::uint64_t dataSize)
    {}
    static void RegisterStorageOutputTransfer([[maybe_unused]] std::string_view file,
                                              [[maybe_unused]] std::uint64_t dataSize)
    {}
    /// The forms for a file open as a stream: the stream's length is the size of the transfer.
    static void RegisterStorageInputTransfer([[maybe_unused]] std::string_view file,
                                             [[maybe_unused]] std::istream& stream)
    {}
    static void RegisterStorageOutputTransfer([[maybe_unused]] std::string_view file,
                                              [[maybe_unused]] std::ostream& stream)
    {}

    static StorageProfilingResult GetStorageProfilingResult()
    {
        return StorageProfilingResult(StorageScopeManager::Instance().Result().State);
    }
    static void Reset() { StorageScopeManager::Instance().Reset(); }
    static ProfilerState SaveState() { return StorageScopeManager::Instance().SaveState(); }
    static void SetState(ProfilerState state) { StorageScopeManager::Instance().SetState(std::move(state)); }
    static void Dispose() { StorageScopeManager::Instance().Reset(); }
    static std::vector<VariantMap> GetSummary(const std::string& runId)
    {
        return StorageScopeManager::Instance().GetSummary(runId);
    }
};

} // namespace Corvane::Core
