/*
 * Starts the clock at a UTC moment, kept as ticks, with nothing elapsed.
 */
#include "Runtime/SteppedClock.h"

namespace Runtime {

SteppedClock::SteppedClock(DateTime utcStart) : _start(utcStart.Ticks()) {}

} // namespace Runtime
