#pragma once

#include "Runtime/Enum.h"
#include "Runtime/TimeSpan.h"

#include <cstdint>

namespace Corvane::Core {

/// The limits of a job batcher. Shared by reference: the batcher writes into the record it was given, so that every
/// holder of it (such as the store that persists the queue) sees the changes.
struct BatcherSettings
{
    BatcherSettings(int maxQueuedJobs, int maxConcurrentBatches, int maxBatchSize, float interval, int maxRetries,
                    bool resetTimerOnNewBatch, std::int64_t maxStorageUsage) :
        MaxQueuedJobs(maxQueuedJobs), MaxConcurrentBatches(maxConcurrentBatches), MaxBatchSize(maxBatchSize),
        MaxRetries(maxRetries), IntervalTimeSpan(TimeSpan::FromSeconds(interval)),
        ResetTimerOnNewBatch(resetTimerOnNewBatch), MaxStorageUsage(maxStorageUsage)
    {}

    static BatcherSettings Defaults() { return {64000, 16, 2000, 5.0f, 3, false, -1}; }

    /// Admitting a job into a full queue first drops the oldest waiting jobs.
    int MaxQueuedJobs;
    /// Batches handed to the runner and not yet completed.
    int MaxConcurrentBatches;
    /// A queue holding this many jobs is sent without waiting for the interval.
    int MaxBatchSize;
    /// Counted retries a job may have had; at the next one it is dropped.
    int MaxRetries;
    /// The least time from the last pass that formed a batch until a shorter batch may go.
    TimeSpan IntervalTimeSpan;
    /// A job admitted into an empty queue restarts the interval.
    bool ResetTimerOnNewBatch;
    /// A budget for the stores that persist a batched service's queue; below 1 means none. Not read by the batcher.
    std::int64_t MaxStorageUsage;
};

enum class JobDroppedCause { QueueSizeExceeded = 0, MaxRetriesReached = 1, Canceled = 2 };
QUADREL_ENUM(JobDroppedCause, QueueSizeExceeded, MaxRetriesReached, Canceled)

/// What a runner reports for a batch: finished, or every job back into the queue with or without counting a retry.
enum class BatchRetryType { None = 0, CountedRetry = 1, UncountedRetry = 2 };
QUADREL_ENUM(BatchRetryType, None, CountedRetry, UncountedRetry)

} // namespace Corvane::Core
