/*
 * Holds the installed clock in an atomic pointer, so any thread can ask for it, and falls back on
 * the system's.
 */
#include "Runtime/IClock.h"

#include "Runtime/SystemClock.h"

#include <atomic>

namespace Runtime {
namespace {

std::atomic<const IClock*> installed = nullptr;

} // namespace

const IClock& Clock::Current()
{
    // Never deleted, so the reference stays valid even while statics are being destroyed.
    static const auto* const system = new SystemClock;
    const IClock* clock = installed;
    return clock ? *clock : *system;
}

void Clock::Install(const IClock* clock)
{
    // Not owned: whoever installs a clock has to replace it or install null before the clock dies.
    installed = clock;
}

} // namespace Runtime
