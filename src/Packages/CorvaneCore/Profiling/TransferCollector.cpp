/*
 * Adds up transfers by target, by scope and in total in one mutex-guarded state, and turns a copy
 * of that state into report maps. The current scope lives in thread-local strings outside the
 * mutex. EnterScope returns the name it replaced, and the caller has to hand that name to
 * LeaveScope on the same thread, innermost scope first, or later transfers count for the wrong
 * scope.
 */
#include "Packages/CorvaneCore/Profiling/TransferCollector.h"

#include "Runtime/IClock.h"

namespace Corvane::Core {

namespace {

/// The current scope of each collector kind on this thread.
std::string& CurrentScopeOf(bool storage)
{
    // One string per kind, not per collector: two collectors of the same kind would share the
    // current scope of a thread.
    thread_local std::string network;
    thread_local std::string storageScope;
    return storage ? storageScope : network;
}

void AddStatistics(VariantMap& map, const std::string& direction, const TransferCounter& counter)
{
    // The direction is the key prefix, so "input" yields "inputTransfers", "inputBytesTotal" and
    // so on.
    const TransferStatistics statistics = TransferStatistics::Of(counter);
    map.Set(direction + "Transfers", statistics.Transfers);
    map.Set(direction + "BytesTotal", statistics.BytesTotal);
    map.Set(direction + "BytesMin", statistics.BytesMin);
    map.Set(direction + "BytesMax", statistics.BytesMax);
    map.Set(direction + "BytesMean", statistics.BytesMean);
    map.Set(direction + "BytesMedian", statistics.BytesMedian);
}

/// The statistics of one number over all targets: the transfer counts or the byte totals of one direction.
VariantMap SummaryOf(const std::vector<std::uint64_t>& values)
{
    // Each target's number is added as if it were one transfer, which makes "count" the number of
    // targets. Transfer counts 2, 3 and 7 give count 3, total 12, min 2, max 7, mean 4 and median
    // 3.
    TransferCounter counter;
    for (const std::uint64_t value : values)
        counter.Add(value);
    const TransferStatistics statistics = TransferStatistics::Of(counter);
    return {{"count", statistics.Transfers}, {"total", statistics.BytesTotal}, {"min", statistics.BytesMin},
            {"max", statistics.BytesMax},    {"mean", statistics.BytesMean},   {"median", statistics.BytesMedian}};
}

} // namespace

void TransferCollector::Register(bool incoming, const std::optional<std::string>& target, std::uint64_t size,
                                 const std::string& caller)
{
    // Read before locking, since only this thread can change its own scope.
    const std::string scope = CurrentScope();
    const std::scoped_lock lock(_mutex);
    if (!scope.empty()) {
        ScopeInfo& info = _state.UsedScopeInfos[scope];
        // The name is set here too, because a Reset or SetState while the scope is open removes
        // the entry EnterScope made. The new entry then starts with zero calls.
        info.ScopeName = scope;
        info.TrafficInfo.AddTransfer(incoming, size, caller);
    }
    _state.UrlTrafficInfos[target.value_or("null")].AddTransfer(incoming, size, caller);
    _state.TotalTrafficInfo.AddTransfer(incoming, size, caller);
}

std::string TransferCollector::CurrentScope() const
{
    return CurrentScopeOf(_storage);
}

std::string TransferCollector::EnterScope(const std::string& scope)
{
    // The swap touches only this thread's string and needs no lock; the shared state below does.
    std::string parent = std::exchange(CurrentScopeOf(_storage), scope);
    const std::scoped_lock lock(_mutex);
    ScopeInfo& info = _state.UsedScopeInfos[scope];
    info.ScopeName = scope;
    // Entering alone creates the entry, so a scope without transfers still shows up with its
    // calls.
    ++info.NumberOfCalls;
    return parent;
}

void TransferCollector::LeaveScope(const std::string& parent)
{
    CurrentScopeOf(_storage) = parent;
}

std::vector<VariantMap> TransferCollector::GetSummary(const std::string& runId) const
{
    // Working on a copy keeps the lock short, and registrations made meanwhile do not mix into
    // this report.
    const ProfilerState state = SaveState();
    const std::string in = _storage ? "input" : "incoming";
    const std::string out = _storage ? "output" : "outgoing";
    // Taken once, so that all maps of one report carry the same time.
    const std::string now = Clock::Current().UtcNow().ToString("o");
    const auto header = [&] {
        return VariantMap{{"runId", runId}, {"profilingType", _storage ? "storage" : "network"}, {"dateTime", now}};
    };
    std::vector<VariantMap> summary;
    std::vector<std::uint64_t> inTransfers, inBytes, outTransfers, outBytes;
    for (const auto& [target, info] : state.UrlTrafficInfos) {
        VariantMap map = header();
        map.Set(_storage ? "file" : "url", target);
        AddStatistics(map, in, info.Incoming);
        AddStatistics(map, out, info.Outgoing);
        VariantList callers(info.Callers.begin(), info.Callers.end());
        map.Set(_storage ? "fileCallers" : "urlCallers", std::move(callers));
        summary.push_back(std::move(map));
        // A target adds a value for both directions even if it moved bytes in only one. A file
        // that was only read therefore adds 0 to the output lists, which can pull their minimum
        // down to 0.
        inTransfers.push_back(info.Incoming.Transfers);
        inBytes.push_back(info.Incoming.TransferredBytes);
        outTransfers.push_back(info.Outgoing.Transfers);
        outBytes.push_back(info.Outgoing.TransferredBytes);
    }
    VariantMap totals{{in + "TransfersSummary", SummaryOf(inTransfers)},
                      {in + "BytesSummary", SummaryOf(inBytes)},
                      {out + "TransfersSummary", SummaryOf(outTransfers)},
                      {out + "BytesSummary", SummaryOf(outBytes)}};
    VariantMap last = header();
    // Storage nests the four totals under one key, while network puts them directly into the last
    // map. With no targets, this map is the whole report.
    if (_storage)
        last.Set("storageProfilingSummary", std::move(totals));
    else
        for (auto& [key, value] : totals)
            last.Set(key, std::move(value));
    summary.push_back(std::move(last));
    return summary;
}

ProfilingResult TransferCollector::Result() const
{
    const std::scoped_lock lock(_mutex);
    return {.Storage = _storage, .State = _state};
}

void TransferCollector::Reset()
{
    const std::scoped_lock lock(_mutex);
    _state.Reset();
}

ProfilerState TransferCollector::SaveState() const
{
    const std::scoped_lock lock(_mutex);
    return _state;
}

void TransferCollector::SetState(ProfilerState state)
{
    // Replaces all counts at once; the current scopes of running threads stay as they are.
    const std::scoped_lock lock(_mutex);
    _state = std::move(state);
}

} // namespace Corvane::Core
