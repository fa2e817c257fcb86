#pragma once

#include "Packages/CorvaneCore/Batching/Batcher.h"
#include "Packages/CorvaneTrack/FileTrackStorage.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"
#include "Runtime/IDisposable.h"

namespace Corvane::Services::Track {

/// A batch about to leave: listeners may cancel calls and events, with a reason.
struct CancelableTrackBatchEventArgs
{
    std::vector<Core::CancelableJob<std::shared_ptr<TrackCallBase>>> TrackCalls;
    std::vector<Core::CancelableJob<TrackEventPtr>> TrackEvents;
    bool IsHighPriority = false;
};

/// A batch that was delivered: its wrapped calls and its other entries.
struct TrackBatchEventArgs
{
    std::vector<std::shared_ptr<TrackCallBase>> TrackCalls;
    TrackEvents TrackEvents;
    bool IsHighPriority = false;
};

struct TrackCallDroppedEventArgs
{
    std::shared_ptr<TrackCallBase> DroppedCall;
    TrackCallDroppedCause Cause = TrackCallDroppedCause::Canceled;
    std::optional<std::string> CancelReason;
    bool IsHighPriority = false;
};

struct TrackEventDroppedEventArgs
{
    TrackEventPtr DroppedEvent;
    TrackEventDroppedCause Cause = TrackEventDroppedCause::Canceled;
    std::optional<std::string> CancelReason;
    bool IsHighPriority = false;
};

struct TrackCallEventArgs
{
    std::shared_ptr<TrackCallBase> TrackCall;
};

struct OnBatchFlushEventArgs
{
    bool Success = false;
    bool IsHighPriority = false;
};

/// The batched tracking service as its observers see it: what it sends, drops, restores and flushes.
class BatchedTrackServiceBase : public TrackServiceBase, public IDisposable
{
public:
    Event<CancelableTrackBatchEventArgs&> OnBeforeSend;
    /// A wrapped call given up; without listeners here, `OnTrackEventDropped` hears of it.
    Event<const TrackCallDroppedEventArgs&> OnCallDropped;
    Event<const TrackBatchEventArgs&> OnAfterSent;
    Event<const TrackCallEventArgs&> OnTrackCallLoaded;
    /// Every batch of a lane: false when it was held back or failed and waits for another attempt.
    Event<const OnBatchFlushEventArgs&> OnBatchFlush;
    Event<const TrackEventDroppedEventArgs&> OnTrackEventDropped;
    Event<const TrackEventEventArgs&> OnTrackEventLoaded;

    virtual void PauseBatchers() {}
    virtual void ResumeBatchers() {}
};

} // namespace Corvane::Services::Track
