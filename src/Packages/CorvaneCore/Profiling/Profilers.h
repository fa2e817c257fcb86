#pragma once

#include "Packages/CorvaneCore/Profiling/ProfilingData.h"

#include <iosfwd>
#include <string_view>

namespace Corvane::Core {

/// The process-wide collector of the network profiler, made on first use.
struct NetworkScopeManager
{
    static TransferCollector& Instance();
};

/// The process-wide collector of the storage profiler, made on first use.
struct StorageScopeManager
{
    static TransferCollector& Instance();
};

/// Counts the bytes that the kit moves over the network, per address and per place in code. Switched off in this
/// system: it cannot be activated, and the registrations, which sit on every transfer, return at once.
class NetworkProfiler
{
public:
    static constexpr bool IsEnabled() { return false; }
    static constexpr bool TryActivate() { return false; }

    static void RegisterNetworkIncomingTransfer([[maybe_unused]] std::string_view url,
                                                [[maybe_unused]] std::uint64_t dataSize)
    {}
    static void RegisterNetworkOutgoingTransfer([[maybe_unused]] std::string_view url,
                                                [[maybe_unused]] std::uint64_t dataSize)
    {}

    static NetworkProfilingResult GetNetworkProfilingResult()
    {
        return NetworkProfilingResult(NetworkScopeManager::Instance().Result().State);
    }
    static void Reset() { NetworkScopeManager::Instance().Reset(); }
    static ProfilerState SaveState() { return NetworkScopeManager::Instance().SaveState(); }
    static void SetState(ProfilerState state) { NetworkScopeManager::Instance().SetState(std::move(state)); }
    static void Dispose() { NetworkScopeManager::Instance().Reset(); }
    static std::vector<VariantMap> GetSummary(const std::string& runId)
    {
        return NetworkScopeManager::Instance().GetSummary(runId);
    }
};

/// The registrations' switch and entry points, below the profiler. Off in this system, like the profiler.
class NetworkRegistrationExecutor
{
public:
    static constexpr bool Activated() { return false; }
    static void Activate() {}
    static void Input([[maybe_unused]] std::string_view url, [[maybe_unused]] std::uint64_t dataSize) {}
    static void Output([[maybe_unused]] std::string_view url, [[maybe_unused]] std::uint64_t dataSize) {}
};

/// A named place in code whose network transfers count apart, while it lives. Does nothing while profiling is off.
class NetworkScope final
{
public:
    explicit NetworkScope(const std::string& name) :
        _scope(NetworkScopeManager::Instance(), name, NetworkProfiler::IsEnabled())
    {}

private:
    TransferScope _scope;
};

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

/// The same for files, off likewise.
class StorageRegistrationExecutor
{
public:
    static constexpr bool Activated() { return false; }
    static void Activate() {}
    static void Input([[maybe_unused]] std::string_view file, [[maybe_unused]] std::uint64_t dataSize) {}
    static void Output([[maybe_unused]] std::string_view file, [[maybe_unused]] std::uint64_t dataSize) {}
};

/// A named place in code whose file transfers count apart, while it lives. Does nothing while profiling is off.
class StorageScope final
{
public:
    explicit StorageScope(const std::string& name) :
        _scope(StorageScopeManager::Instance(), name, StorageProfiler::IsEnabled())
    {}

private:
    TransferScope _scope;
};

} // namespace Corvane::Core
