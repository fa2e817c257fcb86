#include "Packages/CorvaneCore/ErrorHandling/Result.h"

#include <mutex>

namespace Corvane::Core {

namespace {

struct Tracking
{
    std::mutex Mutex;
    std::vector<Result<>> CreatedResults;
    std::atomic<bool> TrackAll = false;
    Event<const UncheckedErrorEventArgs&> UncheckedError;
    Event<const ResultEventArgs&> AnyError;
};

Tracking& Tracked()
{
    static Tracking tracking;
    return tracking;
}

} // namespace

std::string UncheckedErrorEventArgs::ToString() const
{
    return Format("[Result: {0}, Stack trace on creation: \n{1}]", Result, StackTrace);
}

Result<>::Result(ErrorInfoPtr errorInfo) : _isSuccessful(false), _errorInfo(std::move(errorInfo))
{
    if (AnyError().HasListeners())
        AnyError().Raise(ResultEventArgs{*this});
}

ErrorCode Result<>::ErrorValue() const
{
    if (!Preconditions::False(_isSuccessful))
        return {};
    _errorChecked.Set(true);
    return _errorInfo ? _errorInfo->Error() : ErrorCode();
}

std::string Result<>::ToString() const
{
    if (_isSuccessful)
        return "Success";
    return Format("Error: {0}", _errorInfo);
}

bool Result<>::TrackAllResults()
{
    return Tracked().TrackAll;
}

void Result<>::TrackAllResults(bool track)
{
    Tracked().TrackAll = track;
}

std::vector<Result<>> Result<>::DrainTrackedResults()
{
    std::vector<Result> drained;
    const std::scoped_lock lock(Tracked().Mutex);
    drained.swap(Tracked().CreatedResults);
    return drained;
}

Event<const UncheckedErrorEventArgs&>& Result<>::UncheckedError()
{
    return Tracked().UncheckedError;
}

Event<const ResultEventArgs&>& Result<>::AnyError()
{
    return Tracked().AnyError;
}

} // namespace Corvane::Core
