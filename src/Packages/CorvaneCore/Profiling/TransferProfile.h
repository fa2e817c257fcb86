#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Namespace.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The counters shared by the network and the storage profilers: bytes in and out per address or file, per place in
// code and in total.

namespace Corvane::Core {

/// The bytes moved one way, one entry per transfer.
struct TransferCounter
{
    std::uint64_t TransferredBytes = 0;
    std::vector<std::uint64_t> BytesList;
    std::uint64_t Transfers = 0;

    void Add(std::uint64_t size)
    {
        TransferredBytes += size;
        BytesList.push_back(size);
        ++Transfers;
    }
};

/// Minimum, maximum, mean and median of the sizes of a counter's transfers; the median of an even count is the
/// mean of the two middle ones. Means and medians keep 6 significant digits.
struct TransferStatistics
{
    std::uint64_t Transfers = 0;
    std::uint64_t BytesTotal = 0;
    std::uint64_t BytesMin = 0;
    std::uint64_t BytesMax = 0;
    double BytesMean = 0;
    double BytesMedian = 0;

    static TransferStatistics Of(const TransferCounter& counter);
};

struct TransferInfo
{
    TransferCounter Incoming;
    TransferCounter Outgoing;
    std::set<std::string> Callers;

    void AddTransfer(bool incoming, std::uint64_t size, const std::string& caller);
    /// "outgoing=... bytes (... transfers), incoming=..." in the words of the profiler's kind.
    std::string ToString(bool storage) const;
};

struct ScopeInfo
{
    std::string ScopeName;
    std::uint64_t NumberOfCalls = 0;
    TransferInfo TrafficInfo;
};

struct ProfilerState
{
    std::map<std::string, ScopeInfo> UsedScopeInfos;
    std::map<std::string, TransferInfo> UrlTrafficInfos;
    TransferInfo TotalTrafficInfo;

    void Reset() { *this = {}; }
};

/// What a profiler has counted. `Storage` chooses the words of the text form.
struct ProfilingResult
{
    bool Storage = false;
    ProfilerState State;

    std::string ToString() const;
};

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

/// Marks a named region of code for a collector while it lives: the transfers this thread registers meanwhile also
/// count for the region. Regions nest; leaving one makes the enclosing one current again. An inactive scope does
/// nothing.
class TransferScope
{
public:
    TransferScope(TransferCollector& collector, const std::string& name, bool active);
    ~TransferScope();
    TransferScope(const TransferScope&) = delete;
    TransferScope& operator=(const TransferScope&) = delete;

private:
    TransferCollector* _collector;
    std::string _parent;
};

} // namespace Corvane::Core
