#pragma once

#include "Runtime/TimeSpan.h"

#include <memory>

namespace Corvane::Core {

/// How often a periodic job runs. Shared with the scheduler, which may change the interval.
class PeriodicJobSchedulerSettings
{
public:
    static constexpr TimeSpan DefaultInterval = TimeSpan::FromSeconds(60);

    class Builder
    {
    public:
        Builder() = default;
        explicit Builder(const PeriodicJobSchedulerSettings& settings) : _interval(settings.Interval) {}

        Builder& SetInterval(TimeSpan interval)
        {
            _interval = interval;
            return *this;
        }
        /// Null, with the failed precondition, for an interval that is not positive.
        std::shared_ptr<PeriodicJobSchedulerSettings> Build() const;

    private:
        TimeSpan _interval = DefaultInterval;
    };

    TimeSpan Interval = DefaultInterval;
};

} // namespace Corvane::Core
