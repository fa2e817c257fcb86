#pragma once

#include "Packages/CorvaneCore/Profiling/TransferProfile.h"

#include <string_view>

namespace Corvane::Core {

namespace Detail {
TransferCollector& NetworkCollector();
TransferCollector& StorageCollector();
} // namespace Detail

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

    static ProfilingResult GetNetworkProfilingResult() { return Detail::NetworkCollector().Result(); }
    static void Reset() { Detail::NetworkCollector().Reset(); }
    static ProfilerState SaveState() { return Detail::NetworkCollector().SaveState(); }
    static void SetState(ProfilerState state) { Detail::NetworkCollector().SetState(std::move(state)); }
    static void Dispose() { Detail::NetworkCollector().Reset(); }
    static std::vector<VariantMap> GetSummary(const std::string& runId)
    {
        return Detail::NetworkCollector().GetSummary(runId);
    }
};

/// A named place in code whose network transfers count apart, while it lives. Does nothing while profiling is off.
class NetworkScope final
{
public:
    explicit NetworkScope(const std::string& name) :
        _scope(Detail::NetworkCollector(), name, NetworkProfiler::IsEnabled())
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

    static ProfilingResult GetStorageProfilingResult() { return Detail::StorageCollector().Result(); }
    static void Reset() { Detail::StorageCollector().Reset(); }
    static ProfilerState SaveState() { return Detail::StorageCollector().SaveState(); }
    static void SetState(ProfilerState state) { Detail::StorageCollector().SetState(std::move(state)); }
    static void Dispose() { Detail::StorageCollector().Reset(); }
    static std::vector<VariantMap> GetSummary(const std::string& runId)
    {
        return Detail::StorageCollector().GetSummary(runId);
    }
};

/// A named place in code whose file transfers count apart, while it lives. Does nothing while profiling is off.
class StorageScope final
{
public:
    explicit StorageScope(const std::string& name) :
        _scope(Detail::StorageCollector(), name, StorageProfiler::IsEnabled())
    {}

private:
    TransferScope _scope;
};

} // namespace Corvane::Core
