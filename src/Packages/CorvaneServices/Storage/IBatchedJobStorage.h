#pragma once

#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"

#include <optional>

namespace Corvane::Services {

template <class T> struct JobEventArgs
{
    T Job;
};

/// The job whose backup failed, or none when the failure happened outside a write.
template <class T> struct InsufficientJobStorageEventArgs
{
    std::optional<T> JobCall;
};

/// Keeps a backup of a batched service's queued jobs, mirroring its batches: jobs go into the batch being filled,
/// `BeginBatch` closes it when the owner starts sending it, and `EndBatch` deletes it once the send is over. At the
/// next start `Init` hands back, through `OnJobLoaded`, every job that was left, and the owner queues and stores
/// it again. Called from the owner's thread only; nothing throws and nothing returns an error.
template <class T> class IBatchedJobStorage : public IDisposable
{
public:
    Event<const JobEventArgs<T>&> OnJobLoaded;
    Event<const InsufficientJobStorageEventArgs<T>&> OnInsufficientJobStorage;

    virtual bool IsDisposed() const = 0;
    virtual void Init() = 0;
    virtual void Store(T job) = 0;
    /// The id of the batch that was being filled; the next id of the cycle 0 to `MaxConcurrentBatches` becomes
    /// current and starts empty.
    virtual int BeginBatch() = 0;
    virtual void EndBatch(int batchId) = 0;
};

namespace Detail {

/// The id after `current` in the cycle 0 to `maxConcurrentBatches`.
inline int NextBatchId(int current, int maxConcurrentBatches)
{
    const int next = current + 1;
    return next > maxConcurrentBatches ? 0 : next;
}

/// Whether a job equals its type's default value, which is never stored.
template <class T> bool IsDefaultJob(const T& job)
{
    if constexpr (std::equality_comparable<T>)
        return job == T{};
    else
        return false;
}

} // namespace Detail

} // namespace Corvane::Services
