#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneCore/Profiling/TransferProfile.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Core {

/// The process-wide collector of one profiler. Safe for concurrent registrations; the current scope is kept per
/// thread.
class TransferCollector
{
public:
    explicit TransferCollector(bool storage) : _storage(storage) {}

    /// Counts one transfer for its target (an absent one as "null"), for this thread's current scope when there is
    /// one, and in total.
    void Register(bool incoming, const std::optional<std::string>& target, std::uint64_t size,
                  const std::string& caller);

    /// This thread's current scope; empty for none.
    std::string CurrentScope() const;
    /// Makes `scope` this thread's current scope, counts a call of it, and answers the scope it replaces.
    std::string EnterScope(const std::string& scope);
    /// Makes `parent` this thread's current scope again.
    void LeaveScope(const std::string& parent);

    ProfilingResult Result() const;
    /// One map per target with its statistics, followed by one map that sums up all targets, for reporting.
    std::vector<VariantMap> GetSummary(const std::string& runId) const;
    void Reset();
    ProfilerState SaveState() const;
    void SetState(ProfilerState state);

private:
    bool _storage;
    mutable std::mutex _mutex;
    ProfilerState _state;
};

} // namespace Corvane::Core
