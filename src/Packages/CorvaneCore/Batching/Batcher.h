#pragma once

#include "Packages/CorvaneCore/Batching/BatcherSettings.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Threading/IHeartBeat.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"

#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"
#include "Runtime/MainLoop.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Corvane::Core {

/// A job as the listeners of `OnBeforeBatch` see it, just before its batch is sent; they may cancel it.
template <class TJob> struct CancelableJob
{
    explicit CancelableJob(TJob job) : Job(std::move(job)) {}

    const TJob Job;
    bool IsCanceled = false;
    std::optional<std::string> CancelReason;
};

template <class TJob> struct JobBatchEventArgs
{
    std::vector<CancelableJob<TJob>>& Jobs;
};

template <class TJob> struct JobDroppedEventArgs
{
    TJob Job;
    JobDroppedCause Cause;
    /// The listener's reason for `Canceled`; absent otherwise.
    std::optional<std::string> CancelReason;
};

template <class TJob> using RunJobDelegate = std::function<void(std::vector<TJob> jobs, std::function<void()>)>;
/// True asks for a counted retry.
template <class TJob>
using RunJobRetryDelegate = std::function<void(std::vector<TJob> jobs, std::function<void(bool)>)>;
template <class TJob>
using RunJobRetryTypeDelegate = std::function<void(std::vector<TJob> jobs, std::function<void(BatchRetryType)>)>;

/// Delivers small units of work in groups: jobs, in the order they were added, go to a runner in batches of bounded
/// size, with a bounded number of batches in flight, a least interval between sending passes, the retries that the
/// runner asks for, and a bounded queue that drops its oldest jobs when full. Every tick of its heartbeat runs one
/// sending pass unless it is paused.
///
/// Jobs may be added and batches completed from any thread. One mutex guards the queue, the counts, the flags and
/// the times; it is never held while the runner or a listener runs, so either may call back into the batcher.
template <class TJob> class Batcher final : public IDisposable
{
public:
    template <class Runner>
    Batcher(std::shared_ptr<IHeartBeat> heartBeat, Runner runJob, std::shared_ptr<BatcherSettings> settings = nullptr)
    {
        bool missingRunner = false;
        if constexpr (requires { runJob == nullptr; })
            missingRunner = runJob == nullptr;
        if (!Preconditions::NotNull(heartBeat, "heartBeat") || !Preconditions::False(missingRunner, "runJob")) {
            // Unusable: it answers as a disposed batcher does.
            _disposed = true;
            _settings = std::make_shared<BatcherSettings>(BatcherSettings::Defaults());
            return;
        }
        _runJob = Adapt(std::move(runJob));
        _settings = settings ? std::move(settings) : std::make_shared<BatcherSettings>(BatcherSettings::Defaults());
        _heartBeat = std::move(heartBeat);
        _beats = _heartBeat->HeartBeat().AddUntilRemoved(this, &Batcher::Update);
    }

    Event<const JobDroppedEventArgs<TJob>&> OnJobDropped;
    Event<const JobBatchEventArgs<TJob>&> OnBeforeBatch;

    int MaxQueuedJobs() const { return Read(&BatcherSettings::MaxQueuedJobs); }
    void SetMaxQueuedJobs(int value) { WritePositive(&BatcherSettings::MaxQueuedJobs, value); }
    int MaxConcurrentBatches() const { return Read(&BatcherSettings::MaxConcurrentBatches); }
    void SetMaxConcurrentBatches(int value) { WritePositive(&BatcherSettings::MaxConcurrentBatches, value); }
    int MaxBatchSize() const { return Read(&BatcherSettings::MaxBatchSize); }
    void SetMaxBatchSize(int value) { WritePositive(&BatcherSettings::MaxBatchSize, value); }
    int MaxRetries() const { return Read(&BatcherSettings::MaxRetries); }
    void SetMaxRetries(int value)
    {
        const std::scoped_lock lock(_mutex);
        if (!_disposed && Preconditions::True(value >= 0, "value >= 0"))
            _settings->MaxRetries = value;
    }
    TimeSpan IntervalTimeSpan() const
    {
        const std::scoped_lock lock(_mutex);
        return _disposed ? TimeSpan::Zero() : _settings->IntervalTimeSpan;
    }
    void SetIntervalTimeSpan(TimeSpan value)
    {
        const std::scoped_lock lock(_mutex);
        if (!_disposed && Preconditions::True(value >= TimeSpan::Zero(), "value >= TimeSpan.Zero"))
            _settings->IntervalTimeSpan = value;
    }

    /// Jobs waiting in the queue that currently receives them.
    int QueuedJobs() const
    {
        const std::scoped_lock lock(_mutex);
        return _disposed ? 0 : static_cast<int>(_queue.size());
    }
    bool IsPaused() const { return _paused; }
    /// When the last pass that formed a batch started; the minimum date-time before the first.
    DateTime TimeOfLastBatch() const
    {
        const std::scoped_lock lock(_mutex);
        return _timeOfLastBatch;
    }

    void Add(TJob job)
    {
        if (!Preconditions::False(IsDisposed(), "disposed"))
            return;
        Admit({std::move(job), 0});
    }

    /// Each job as by `Add`; no pass starts while they are being added.
    void Add(std::vector<TJob> jobs)
    {
        if (!Preconditions::False(IsDisposed(), "disposed"))
            return;
        SetAddingList(true);
        struct ClearAdding
        {
            Batcher& Owner;
            ~ClearAdding() { Owner.SetAddingList(false); }
        } clear{*this};
        for (TJob& job : jobs)
            Admit({std::move(job), 0});
    }

    /// A pass that ignores the pause and the interval.
    void SendBatchImmediately()
    {
        {
            const std::scoped_lock lock(_mutex);
            if (!Preconditions::False(_disposed, "disposed"))
                return;
            _startTimeForNextBatch = DateTime();
        }
        SendingPass(false);
    }

    void Pause() { _paused = true; }
    void Resume()
    {
        _paused = false;
        AskForNextPass();
    }

    /// The heartbeat's handler: a pass that honours the pause.
    void Update()
    {
        if (IsDisposed() || _paused)
            return;
        SendingPass(true);
        AskForNextPass();
    }

    /// Takes batches out of the queue without running them, one at a time, for as long as the queue has jobs and a
    /// running slot is free. Drained jobs leave the batcher for good, without events.
    class Drain
    {
    public:
        std::optional<std::vector<TJob>> Next()
        {
            const std::scoped_lock lock(_batcher._mutex);
            if (_first && _batcher._disposed)
                _ended = true;
            _first = false;
            if (_ended || _batcher._queue.empty() || _batcher._numRunning >= _batcher._settings->MaxConcurrentBatches) {
                _ended = true;
                return std::nullopt;
            }
            std::vector<TJob> batch;
            const auto size = static_cast<std::size_t>(std::max(_batcher._settings->MaxBatchSize, 1));
            while (!_batcher._queue.empty() && batch.size() < size) {
                batch.push_back(std::move(_batcher._queue.front().Job));
                _batcher._queue.pop_front();
            }
            return batch;
        }

    private:
        friend class Batcher;
        explicit Drain(Batcher& batcher) : _batcher(batcher) {}

        Batcher& _batcher;
        bool _first = true;
        bool _ended = false;
    };
    Drain DrainBatches() { return Drain(*this); }

    void Dispose() override { Dispose(true); }

private:
    struct QueuedJob
    {
        TJob Job;
        int Retries = 0;
    };

    template <class Runner> static RunJobRetryTypeDelegate<TJob> Adapt(Runner runJob)
    {
        using RetryType = std::function<void(BatchRetryType)>;
        if constexpr (std::is_invocable_v<Runner&, std::vector<TJob>, RetryType>) {
            return runJob;
        } else if constexpr (std::is_invocable_v<Runner&, std::vector<TJob>, std::function<void(bool)>>) {
            return [runJob = std::move(runJob)](std::vector<TJob> jobs, RetryType done) mutable {
                runJob(std::move(jobs),
                       [done](bool retry) { done(retry ? BatchRetryType::CountedRetry : BatchRetryType::None); });
            };
        } else {
            return [runJob = std::move(runJob)](std::vector<TJob> jobs, RetryType done) mutable {
                runJob(std::move(jobs), [done] { done(BatchRetryType::None); });
            };
        }
    }

    bool IsDisposed() const
    {
        const std::scoped_lock lock(_mutex);
        return _disposed;
    }

    int Read(int BatcherSettings::* field) const
    {
        const std::scoped_lock lock(_mutex);
        return _disposed ? 0 : (*_settings).*field;
    }

    void WritePositive(int BatcherSettings::* field, int value)
    {
        const std::scoped_lock lock(_mutex);
        if (!_disposed && Preconditions::True(value > 0, "value > 0"))
            (*_settings).*field = value;
    }

    void SetAddingList(bool adding)
    {
        const std::scoped_lock lock(_mutex);
        _addingList = adding;
    }

    void RaiseDropped(std::vector<QueuedJob>& dropped, JobDroppedCause cause)
    {
        if (!OnJobDropped.HasListeners())
            return;
        for (QueuedJob& job : dropped)
            OnJobDropped.Raise(JobDroppedEventArgs<TJob>{std::move(job.Job), cause, std::nullopt});
    }

    void Admit(QueuedJob job)
    {
        std::vector<QueuedJob> dropped;
        {
            const std::scoped_lock lock(_mutex);
            if (_queue.empty() && _settings->ResetTimerOnNewBatch)
                _startTimeForNextBatch = TimeUtil::CurrentDateTime();
            while (!_queue.empty() && std::cmp_greater_equal(_queue.size(), _settings->MaxQueuedJobs)) {
                dropped.push_back(std::move(_queue.front()));
                _queue.pop_front();
            }
            _queue.push_back(std::move(job));
        }
        RaiseDropped(dropped, JobDroppedCause::QueueSizeExceeded);
        AskForNextPass();
    }

    bool MaySendMore(bool honourPause) const
    {
        const std::scoped_lock lock(_mutex);
        return _numRunning < _settings->MaxConcurrentBatches && !(honourPause && _paused);
    }

    void SendingPass(bool honourPause)
    {
        std::unique_lock lock(_mutex);
        // The heartbeat beats every frame: a pass with nothing to send reads no clock and makes no queue.
        if (_updating || _addingList || _queue.empty() || _numRunning >= _settings->MaxConcurrentBatches)
            return;
        const DateTime now = TimeUtil::CurrentDateTime();
        if (std::cmp_less(_queue.size(), _settings->MaxBatchSize) &&
            now - _startTimeForNextBatch < _settings->IntervalTimeSpan)
            return;
        _updating = true;
        // Whatever is admitted during the pass goes into a fresh queue.
        std::deque<QueuedJob> working;
        working.swap(_queue);
        lock.unlock();

        bool formedBatch = false;
        // The jobs of the batch in hand that are neither dropped nor handed to the runner yet.
        std::vector<QueuedJob> inHand;
        try {
            while (!working.empty() && MaySendMore(honourPause)) {
                const auto size = static_cast<std::size_t>(std::max(MaxBatchSizeLocked(), 1));
                while (!working.empty() && inHand.size() < size) {
                    inHand.push_back(std::move(working.front()));
                    working.pop_front();
                }
                if (OnBeforeBatch.HasListeners())
                    FilterCanceled(inHand);
                if (!inHand.empty())
                    RunBatch(std::exchange(inHand, {}));
                formedBatch = true;
            }
        } catch (...) {
            // Jobs that never reached the runner go back to the head of the queue, in order, so none vanishes.
            for (auto job = inHand.rbegin(); job != inHand.rend(); ++job)
                working.push_front(std::move(*job));
            FinishPass(working, formedBatch, now);
            throw;
        }
        FinishPass(working, formedBatch, now);
    }

    int MaxBatchSizeLocked() const
    {
        const std::scoped_lock lock(_mutex);
        return _settings->MaxBatchSize;
    }

    void FilterCanceled(std::vector<QueuedJob>& batch)
    {
        std::vector<CancelableJob<TJob>> wrappers;
        wrappers.reserve(batch.size());
        for (const QueuedJob& job : batch)
            wrappers.emplace_back(job.Job);
        OnBeforeBatch.Raise(JobBatchEventArgs<TJob>{wrappers});
        std::vector<QueuedJob> kept;
        std::vector<std::pair<QueuedJob, std::optional<std::string>>> canceled;
        for (std::size_t index = 0; index < batch.size(); ++index) {
            if (wrappers[index].IsCanceled)
                canceled.emplace_back(std::move(batch[index]), wrappers[index].CancelReason);
            else
                kept.push_back(std::move(batch[index]));
        }
        batch = std::move(kept);
        if (OnJobDropped.HasListeners())
            for (auto& [job, reason] : canceled)
                OnJobDropped.Raise(JobDroppedEventArgs<TJob>{std::move(job.Job), JobDroppedCause::Canceled, reason});
    }

    void RunBatch(std::vector<QueuedJob> batch)
    {
        std::vector<TJob> payloads;
        payloads.reserve(batch.size());
        for (const QueuedJob& job : batch)
            payloads.push_back(job.Job);
        auto jobs = std::make_shared<std::vector<QueuedJob>>(std::move(batch));
        _runJob(std::move(payloads), [lifetime = Watch(), self = this, jobs](BatchRetryType outcome) {
            if (const auto alive = lifetime.lock())
                self->CompleteBatch(*jobs, outcome);
        });
        const std::scoped_lock lock(_mutex);
        ++_numRunning;
    }

    void CompleteBatch(std::vector<QueuedJob>& jobs, BatchRetryType outcome)
    {
        if (outcome != BatchRetryType::None) {
            for (QueuedJob& job : jobs) {
                bool dropped = false;
                bool discarded = false;
                {
                    const std::scoped_lock lock(_mutex);
                    const int maxRetries = _disposed ? 0 : _settings->MaxRetries;
                    if (outcome == BatchRetryType::CountedRetry) {
                        if (job.Retries >= maxRetries)
                            dropped = true;
                        else
                            ++job.Retries;
                    } else {
                        discarded = _disposed;
                    }
                }
                if (dropped) {
                    std::vector<QueuedJob> one;
                    one.push_back(std::move(job));
                    RaiseDropped(one, JobDroppedCause::MaxRetriesReached);
                } else if (!discarded) {
                    Admit(std::move(job));
                }
            }
        }
        {
            const std::scoped_lock lock(_mutex);
            --_numRunning;
        }
        AskForNextPass();
    }

    /// A heartbeat of the main loop beats only in frames: jobs that wait ask for the frame in which they are due.
    void AskForNextPass() const
    {
        TimeSpan due;
        {
            const std::scoped_lock lock(_mutex);
            if (_disposed || _paused || _queue.empty() || _numRunning >= _settings->MaxConcurrentBatches)
                return;
            if (std::cmp_less(_queue.size(), _settings->MaxBatchSize))
                due = std::max(TimeSpan::Zero(),
                               _startTimeForNextBatch + _settings->IntervalTimeSpan - TimeUtil::CurrentDateTime());
        }
        MainLoop::RequestFrameIn(due);
    }

    void FinishPass(std::deque<QueuedJob>& working, bool formedBatch, DateTime passStart)
    {
        const std::scoped_lock lock(_mutex);
        if (formedBatch)
            _startTimeForNextBatch = _timeOfLastBatch = passStart;
        // Jobs the pass left waiting stay ahead of those admitted meanwhile.
        for (QueuedJob& job : _queue)
            working.push_back(std::move(job));
        _queue = std::move(working);
        _updating = false;
    }

    void Dispose(bool disposing)
    {
        {
            const std::scoped_lock lock(_mutex);
            if (_disposed)
                return;
            _disposed = true;
        }
        if (disposing)
            _beats.Reset();
    }

    std::shared_ptr<BatcherSettings> _settings;
    std::atomic<bool> _paused = false;
    std::deque<QueuedJob> _queue;
    int _numRunning = 0;
    bool _disposed = false;
    bool _updating = false;
    bool _addingList = false;
    DateTime _startTimeForNextBatch;
    DateTime _timeOfLastBatch;
    std::shared_ptr<IHeartBeat> _heartBeat;
    RunJobRetryTypeDelegate<TJob> _runJob;
    mutable std::mutex _mutex;
    /// Held by this object, not by a scope: disposal may run on any thread, and a heartbeat may beat on a
    /// dispatcher's own.
    Subscription _beats;
};

} // namespace Corvane::Core
