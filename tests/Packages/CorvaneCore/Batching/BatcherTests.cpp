#include "Packages/CorvaneCore/Batching/Batcher.h"
#include "Packages/CorvaneCore/Threading/ManualHeartBeat.h"
#include "Support/LoopTest.h"

#include <thread>

using namespace Corvane::Core;

namespace {

class BatcherTest : public LoopTest
{
protected:
    using Done = std::function<void(BatchRetryType)>;

    struct Batch
    {
        std::vector<int> Jobs;
        Done Complete;
    };

    std::shared_ptr<Batcher<int>> Make(std::optional<BatcherSettings> settings = std::nullopt)
    {
        auto batcher = New<Batcher<int>>(
            _heartBeat,
            [this](std::vector<int> jobs, Done done) {
                if (_throwInRunner)
                    throw std::runtime_error("runner");
                _batches.push_back({std::move(jobs), std::move(done)});
                if (_answer)
                    _batches.back().Complete(*_answer);
            },
            settings ? std::make_shared<BatcherSettings>(*settings) : nullptr);
        batcher->OnJobDropped.AddForEventLifetime(
            [this](const JobDroppedEventArgs<int>& args) { _dropped.push_back(args); });
        return batcher;
    }

    static BatcherSettings Settings(int maxQueued, int maxConcurrent, int maxBatch, float interval, int maxRetries = 3,
                                    bool reset = false)
    {
        return {maxQueued, maxConcurrent, maxBatch, interval, maxRetries, reset, -1};
    }

    void Tick() { _heartBeat->Pump(); }

    std::shared_ptr<ManualHeartBeat> _heartBeat = New<ManualHeartBeat>();
    std::vector<Batch> _batches;
    std::vector<JobDroppedEventArgs<int>> _dropped;
    std::optional<BatchRetryType> _answer;
    bool _throwInRunner = false;
};

TEST_F(BatcherTest, SendsTheFirstJobAtOnceUnlessTheTimerRestarts)
{
    const auto batcher = Make();
    batcher->Add(1);
    Tick();
    ASSERT_EQ(_batches.size(), 1u);

    const auto waiting = Make(Settings(100, 16, 10, 5, 3, true));
    waiting->Add(2);
    Tick();
    EXPECT_EQ(_batches.size(), 1u);
    AdvanceSeconds(5);
    Tick();
    EXPECT_EQ(_batches.size(), 2u);
}

TEST_F(BatcherTest, CutsTheQueueIntoBatchesInOrder)
{
    const auto batcher = Make();
    std::vector<int> jobs(4500);
    std::iota(jobs.begin(), jobs.end(), 0);
    batcher->Add(jobs);
    Tick();
    ASSERT_EQ(_batches.size(), 3u);
    EXPECT_EQ(_batches[0].Jobs.size(), 2000u);
    EXPECT_EQ(_batches[1].Jobs.front(), 2000);
    EXPECT_EQ(_batches[2].Jobs.size(), 500u);
    EXPECT_EQ(_batches[2].Jobs.back(), 4499);

    batcher->Add(1);
    AdvanceSeconds(4.9);
    Tick();
    EXPECT_EQ(_batches.size(), 3u);
    AdvanceSeconds(0.1);
    Tick();
    EXPECT_EQ(_batches.size(), 4u);
}

TEST_F(BatcherTest, WaitsForARunningSlotAndDropsTheOldestJobsOfAFullQueue)
{
    const auto batcher = Make(Settings(3, 1, 2, 0));
    batcher->Add(1);
    Tick();
    for (int job = 2; job <= 6; ++job)
        batcher->Add(job);
    Tick();
    EXPECT_EQ(_batches.size(), 1u);
    ASSERT_EQ(_dropped.size(), 2u);
    EXPECT_EQ(_dropped[0].Job, 2);
    EXPECT_EQ(_dropped[0].Cause, JobDroppedCause::QueueSizeExceeded);
    _batches[0].Complete(BatchRetryType::None);
    Tick();
    EXPECT_EQ(_batches.back().Jobs, (std::vector{4, 5}));
}

TEST_F(BatcherTest, SendsAFullBatchBeforeTheInterval)
{
    const auto batcher = Make(Settings(100, 16, 3, 60));
    batcher->Add(std::vector{1, 2, 3});
    Tick();
    batcher->Add(std::vector{4, 5});
    Tick();
    EXPECT_EQ(_batches.size(), 1u);
    batcher->Add(6);
    Tick();
    EXPECT_EQ(_batches.size(), 2u);
}

TEST_F(BatcherTest, DropsCanceledJobsAndRestartsTheInterval)
{
    const auto batcher = Make(Settings(100, 16, 10, 5));
    batcher->OnBeforeBatch.AddForEventLifetime([](const JobBatchEventArgs<int>& args) {
        for (auto& job : args.Jobs) {
            job.IsCanceled = true;
            job.CancelReason = "stale";
        }
    });
    batcher->Add(std::vector{1, 2});
    Tick();
    EXPECT_TRUE(_batches.empty());
    ASSERT_EQ(_dropped.size(), 2u);
    EXPECT_EQ(_dropped[1].Cause, JobDroppedCause::Canceled);
    EXPECT_EQ(_dropped[1].CancelReason, "stale");
    EXPECT_EQ(batcher->TimeOfLastBatch(), DateTime::UtcNow());
}

TEST_F(BatcherTest, StopsThePassWhenAListenerPauses)
{
    const auto batcher = Make(Settings(100, 16, 1, 0));
    batcher->OnBeforeBatch.AddForEventLifetime([&](const JobBatchEventArgs<int>&) { batcher->Pause(); });
    batcher->Add(std::vector{1, 2, 3});
    Tick();
    EXPECT_EQ(_batches.size(), 1u);
    batcher->SendBatchImmediately();
    EXPECT_EQ(_batches.size(), 3u);
}

TEST_F(BatcherTest, RetriesAsTheRunnerAsks)
{
    _answer = BatchRetryType::CountedRetry;
    const auto batcher = Make(Settings(100, 16, 10, 0, 3));
    batcher->Add(7);
    for (int tick = 0; tick < 10; ++tick)
        Tick();
    EXPECT_EQ(_batches.size(), 4u);
    ASSERT_EQ(_dropped.size(), 1u);
    EXPECT_EQ(_dropped[0].Cause, JobDroppedCause::MaxRetriesReached);

    _answer.reset();
    batcher->Add(1);
    Tick();
    batcher->Add(2);
    _batches.back().Complete(BatchRetryType::UncountedRetry);
    Tick();
    EXPECT_EQ(_batches.back().Jobs, (std::vector{2, 1}));
}

TEST_F(BatcherTest, KeepsTheJobsOfAPassThatThrows)
{
    const auto batcher = Make(Settings(100, 16, 2, 0));
    Subscription failing = batcher->OnBeforeBatch.AddUntilRemoved(
        [](const JobBatchEventArgs<int>&) { throw std::runtime_error("listener"); });
    batcher->Add(std::vector{1, 2, 3});
    EXPECT_THROW(batcher->Update(), std::runtime_error);
    EXPECT_EQ(batcher->QueuedJobs(), 3);
    failing.Reset();

    _throwInRunner = true;
    EXPECT_THROW(batcher->Update(), std::runtime_error);
    EXPECT_EQ(batcher->QueuedJobs(), 1);
    _throwInRunner = false;
    batcher->Add(4);
    Tick();
    EXPECT_EQ(_batches.back().Jobs, (std::vector{3, 4}));
    EXPECT_TRUE(_dropped.empty());
}

TEST_F(BatcherTest, CountsRunningBatchesCompletedFromOtherThreads)
{
    const auto batcher = Make(Settings(100000, 4, 10, 0));
    std::vector<std::thread> workers;
    for (int round = 0; round < 50; ++round) {
        batcher->Add(std::vector<int>(30, round));
        Tick();
        for (Batch& batch : _batches)
            if (batch.Complete)
                workers.emplace_back([done = std::exchange(batch.Complete, nullptr), batcher] {
                    batcher->Add(-1);
                    done(BatchRetryType::None);
                });
        for (std::thread& worker : workers)
            worker.join();
        workers.clear();
    }
    batcher->SendBatchImmediately();
    std::size_t sent = 0;
    for (const Batch& batch : _batches)
        sent += batch.Jobs.size();
    EXPECT_GT(sent, 1400u);
    EXPECT_LE(_batches.size() - std::ranges::count_if(_batches, [](const Batch& b) { return !b.Complete; }), 4u);
}

TEST_F(BatcherTest, DoesNothingOnceDisposed)
{
    const auto batcher = Make();
    batcher->Dispose();
    batcher->Add(1);
    EXPECT_EQ(batcher->QueuedJobs(), 0);
    EXPECT_EQ(batcher->MaxBatchSize(), 0);
    EXPECT_EQ(batcher->IntervalTimeSpan(), TimeSpan::Zero());
    EXPECT_FALSE(_heartBeat->HeartBeat().HasListeners());
    EXPECT_FALSE(batcher->DrainBatches().Next());
}

TEST_F(BatcherTest, DrainsBatchesWithoutRunningThem)
{
    const auto batcher = Make(Settings(100, 16, 2, 0));
    batcher->Add(std::vector{1, 2, 3});
    auto drain = batcher->DrainBatches();
    EXPECT_EQ(drain.Next(), (std::vector{1, 2}));
    EXPECT_EQ(drain.Next(), (std::vector{3}));
    EXPECT_FALSE(drain.Next());
    EXPECT_TRUE(_batches.empty());
}

} // namespace
