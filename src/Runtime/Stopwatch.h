/*
 * Measures time against the current clock by keeping the sum of finished runs and the start of the
 * present one, whose absence means the watch stands still.
 */
#pragma once

#include "Runtime/IClock.h"

#include <optional>

namespace Runtime {

/// Adds up the real time for which it has been running.
class Stopwatch
{
public:
    static Stopwatch StartNew()
    {
        Stopwatch watch;
        watch.Start();
        return watch;
    }

    void Start()
    {
        // Starting twice keeps the first start.
        if (!_startedAt)
            _startedAt = Clock::Current().Elapsed();
    }

    void Stop()
    {
        // Read before the start is cleared, or the present run would be lost.
        _total = Elapsed();
        _startedAt.reset();
    }

    void Reset() { *this = {}; }
    void Restart() { *this = StartNew(); }

    bool IsRunning() const { return _startedAt.has_value(); }
    TimeSpan Elapsed() const { return _startedAt ? _total + (Clock::Current().Elapsed() - *_startedAt) : _total; }
    std::int64_t ElapsedMilliseconds() const { return Elapsed().WholeMilliseconds(); }

private:
    TimeSpan _total;
    std::optional<TimeSpan> _startedAt;
};

} // namespace Runtime
