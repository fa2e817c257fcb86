#pragma once

#include <cstdint>
#include <map>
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

} // namespace Corvane::Core
