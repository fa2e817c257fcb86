/*
 * Derives the reported figures from recorded transfers. AddTransfer feeds the counter of one
 * direction, and TransferStatistics::Of later reads the kept sizes back to find extremes, mean and
 * median. The text form uses only the running totals.
 */
#include "Packages/CorvaneCore/Profiling/TransferProfile.h"

#include "Packages/CorvaneCore/Profiling/ProfilingData.h"

#include "Runtime/Format.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Core {

namespace {

// Rounds to 6 significant digits by shifting them in front of the decimal point. For 1234.5678 the
// logarithm floors to 3, the scale is 100, and 123456.78 rounds to 123457, giving 1234.57.
double SixDigits(double value)
{
    // Zero has no finite logarithm, and casting an infinite one to int would be undefined.
    if (value == 0 || !std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, 5 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
    return std::round(value * scale) / scale;
}

} // namespace

TransferStatistics TransferStatistics::Of(const TransferCounter& counter)
{
    TransferStatistics statistics{.Transfers = counter.Transfers, .BytesTotal = counter.TransferredBytes};
    // Without sizes there is no front element and the mean would divide by zero; the remaining
    // fields stay 0.
    if (counter.BytesList.empty())
        return statistics;
    // Sorts a copy, so the counter keeps its sizes in the order they were recorded.
    std::vector<std::uint64_t> sorted = counter.BytesList;
    std::ranges::sort(sorted);
    // For 10, 20, 40, 100 the middle is 2, so the median is (20 + 40) / 2 = 30; for three sizes it
    // is index 1 alone.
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
    // Integer division drops the fraction: 10 bytes in 4 transfers average 2 here, whereas
    // BytesMean gives 2.5.
    const auto average = [](const TransferCounter& counter) {
        return counter.Transfers == 0 ? 0 : counter.TransferredBytes / counter.Transfers;
    };
    // Both texts share one argument list, so a placeholder number must mean the same in each.
    return Format(storage ? "output={0} bytes ({1} transfers), input={2} bytes ({3} transfers), "
                            "output_average={4} bytes, input_average={5} bytes"
                          : "outgoing={0} bytes ({1} transfers), incoming={2} bytes ({3} transfers), "
                            "outgoing_average={4} bytes, incoming_average={5} bytes",
                  Outgoing.TransferredBytes, Outgoing.Transfers, Incoming.TransferredBytes, Incoming.Transfers,
                  average(Outgoing), average(Incoming));
}

std::string ProfilingResult::ToString() const
{
    return Storage ? StorageProfilingResult(State).ToString() : NetworkProfilingResult(State).ToString();
}

} // namespace Corvane::Core
