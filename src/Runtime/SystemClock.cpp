/*
 * Reads the time since boot, UTC and the local zone from the system and turns the times into the
 * runtime's own spans of ticks.
 */
#include "Runtime/SystemClock.h"

#include <chrono>
#include <ctime>
#include <filesystem>

namespace Runtime {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

TimeSpan SpanOf(std::chrono::nanoseconds duration)
{
    return TimeSpan::FromTicks(std::chrono::duration_cast<Ticks>(duration).count());
}

} // namespace

TimeSpan SystemClock::Elapsed() const
{
    // Unlike the steady clock, this one goes on while the device sleeps.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return SpanOf(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}

DateTime SystemClock::UtcNow() const
{
    return DateTime::UnixEpoch() + SpanOf(std::chrono::system_clock::now().time_since_epoch());
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const
{
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).WholeSeconds();
    std::tm local{};
    // The offset is looked up for the given moment, so it follows the daylight saving of that
    // date, not of today.
    localtime_r(&seconds, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

std::string SystemClock::ZoneId() const
{
    constexpr std::string_view marker = "zoneinfo/";
    std::error_code error;
    const std::string target = std::filesystem::read_symlink("/etc/localtime", error);
    // A link to /usr/share/zoneinfo/Europe/Paris gives "Europe/Paris". If the link cannot be read,
    // the target is empty and the answer is UTC.
    const std::size_t at = target.find(marker);
    return at == std::string::npos ? "UTC" : target.substr(at + marker.size());
}

} // namespace Runtime
