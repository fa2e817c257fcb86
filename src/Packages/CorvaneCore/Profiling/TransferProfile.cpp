#include "Packages/CorvaneCore/Profiling/TransferProfile.h"

#include "Runtime/Format.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Core {
namespace {

double SixDigits(double value)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, 5 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
    return std::round(value * scale) / scale;
}

} // namespace

TransferStatistics TransferStatistics::Of(const TransferCounter& counter)
{
    TransferStatistics statistics{.Transfers = counter.Transfers, .BytesTotal = counter.TransferredBytes};
    if (counter.BytesList.empty())
        return statistics;
    std::vector<std::uint64_t> sorted = counter.BytesList;
    std::ranges::sort(sorted);
    const std::size_t middle = sorted.size() / 2;
    statistics.BytesMin = sorted.front();
    statistics.BytesMax = sorted.back();
    statistics.BytesMean =
        SixDigits(static_cast<double>(counter.TransferredBytes) / static_cast<double>(sorted.size()));
    statistics.BytesMedian = SixDigits(
        sorted.size() % 2 == 1 ? static_cast<double>(sorted[middle])
                               : (static_cast<double>(sorted[middle - 1]) + static_cast<double>(sorted[middle])) / 2);
    return statistics;
}

void TransferInfo::AddTransfer(bool incoming, std::uint64_t size, const std::string& caller)
{
    (incoming ? Incoming : Outgoing).Add(size);
    Callers.insert(caller);
}

std::string TransferInfo::ToString(bool storage) const
{
    const auto average = [](const TransferCounter& counter) {
        return counter.Transfers == 0 ? 0 : counter.TransferredBytes / counter.Transfers;
    };
    return Format(storage ? "output={0} bytes ({1} transfers), input={2} bytes ({3} transfers), "
                            "output_average={4} bytes, input_average={5} bytes"
                          : "outgoing={0} bytes ({1} transfers), incoming={2} bytes ({3} transfers), "
                            "outgoing_average={4} bytes, incoming_average={5} bytes",
                  Outgoing.TransferredBytes, Outgoing.Transfers, Incoming.TransferredBytes, Incoming.Transfers,
                  average(Outgoing), average(Incoming));
}

std::string ProfilingResult::ToString() const
{
    std::string text = Format(Storage ? "\nStorage Profiling Results:\nTotal: {0}\n------------\nStorage transfer per "
                                        "places in code:\n"
                                      : "\nNetwork Profiling Results:\nTotal: {0}\n------------\nNetwork traffic per "
                                        "places in code:\n",
                              State.TotalInfo.ToString(Storage));
    for (const auto& [id, scope] : State.UsedScopeInfos)
        text += "Place: " + scope.ScopeName + " " + scope.TrafficInfo.ToString(Storage) + "\n";
    text += Storage ? "\n------------\nStorage transfer per files:\n" : "\n------------\nNetwork traffic per URLs:\n";
    for (const auto& [target, info] : State.TargetInfos)
        text += (Storage ? "File: " : "URL: ") + target + " " + info.ToString(Storage) + "\n";
    return text;
}

void TransferCollector::Register(bool incoming, const std::optional<std::string>& target, std::uint64_t size,
                                 const std::string& caller, const std::optional<std::string>& scope)
{
    const std::scoped_lock lock(_mutex);
    if (scope && !scope->empty()) {
        ScopeInfo& info = _state.UsedScopeInfos[*scope];
        info.ScopeName = *scope;
        info.TrafficInfo.AddTransfer(incoming, size, caller);
    }
    _state.TargetInfos[target.value_or("null")].AddTransfer(incoming, size, caller);
    _state.TotalInfo.AddTransfer(incoming, size, caller);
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
    const std::scoped_lock lock(_mutex);
    _state = std::move(state);
}

} // namespace Corvane::Core
