#pragma once

#include "Packages/CorvaneCore/Profiling/NetworkScopeManager.h"
#include "Packages/CorvaneCore/Profiling/ProfilingData.h"

#include <iosfwd>
#include <string_view>

namespace Corvane::Core {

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

} // namespace Corvane::Core
