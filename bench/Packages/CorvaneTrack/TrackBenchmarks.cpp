#include "Packages/CorvaneCore/Device/DeviceInfoDefault.h"
#include "Packages/CorvaneCore/Net/WebClientNoOp.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/CorvaneCore/Threading/ManualHeartBeat.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Packages/CorvaneServices/Common/ServiceClient.h"
#include "Packages/CorvaneTrack/BatchedTrackService.h"
#include "Packages/CorvaneTrack/TrackAppLoadIdProvider.h"
#include "Packages/CorvaneTrack/TrackServiceJson.h"
#include "Runtime/MainLoop.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace Corvane;
using namespace Corvane::Services::Track;

namespace {

using Microseconds = std::chrono::duration<double, std::micro>;

/// A logging call must not cost the caller's frame more than this.
constexpr Microseconds CallBudget{30.0};

Microseconds ThreadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// The write calls that the calling thread made so far, from the kernel's per-thread I/O accounting; none where
/// the system keeps no such count.
std::optional<std::int64_t> ThreadWriteCalls()
{
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    std::int64_t value = 0;
    while (io >> key >> value)
        if (key == "syscw:")
            return value;
    return std::nullopt;
}

class OnlineStatus final : public Core::NetStatusBase
{
public:
    bool IsOnline() const override { return true; }
    void SetIsOnline(bool) override {}
    bool IsLagging() const override { return false; }
    Task<> WaitUntilOnline() override { return Task<>::Completed(); }
    Task<> RunWhenOnline(std::function<void(bool)> action, TimeSpan) override
    {
        action(true);
        return Task<>::Completed();
    }
    Task<> WaitForFirstCheck() override { return Task<>::Completed(); }
    void StartPeriodicCheck() override {}
    void StopPeriodicCheck() override {}
    void NotifyRequestStarted(TimeSpan) override {}
    void NotifyRequestSuccess() override {}
    void NotifyRequestSuccess(const Core::WebRequestEventArgs&) override {}
    void NotifyRequestError() override {}
    void Dispose() override {}
};

class Quiet final : public TrackAppTransparencyProviderBase
{
public:
    void LogWindowsAdTracking(TrackServiceBase&, bool) override {}
};

/// Logs counts into the batched service with its three lanes on disk, as the app does, and reports the mean, the
/// 99th percentile and the slowest cost of one call in processor time of the calling thread, and the write calls
/// that thread made. The lanes' writes run on their own queues; a mean over the budget or a write on the caller
/// fails the run.
void LogOneCount(benchmark::State& state)
{
    MainLoop loop;
    const auto folder = std::filesystem::temp_directory_path() / "quadrel-track-benchmark";
    std::filesystem::remove_all(folder);
    const auto dispatcher = New<Core::NovumThreadDispatcher>();
    Services::ServicesSettings::Builder builder;
    builder.CorvaneAppId = "app";
    builder.CorvaneServiceUrl = "https://api.example/";
    builder.ThreadDispatcher = dispatcher;
    const auto device = New<Core::DeviceInfoDefault>();
    const auto client = Services::ServiceClient::Create(New<Core::WebClientNoOp>(), builder.Build(), device);
    const auto prefs = New<Core::InMemoryPreferences>();
    const auto hooks = New<TrackHooks>();
    const auto ids = New<TrackAppLoadIdProvider>(prefs, client, hooks, device, "1.0", false);
    const auto settings = BatchedTrackSettings::Build(BatchedTrackSettings::Defaults());
    const auto direct = New<TrackServiceJson>(client, ids, hooks, device, nullptr, nullptr, settings);
    const auto factory = direct->GetTrackCallFactory();
    const std::string path = folder.string();
    const auto service = New<BatchedTrackService>(
        direct, client, New<OnlineStatus>(), New<Core::ManualHeartBeat>(), settings,
        FileTrackStorage::NormalPriority(dispatcher, factory, path, *settings),
        FileTrackStorage::HighPriority(dispatcher, factory, path, *settings),
        FileTrackStorage::SemiStructuredEvent(dispatcher, factory, path, *settings), nullptr, ids, hooks, New<Quiet>(),
        New<AutoCollectedEventsRemoteConfigProvider>(nullptr, prefs, device, "1.0",
                                                     Services::DravexEnvironment::Production));
    // The cold start's report is made once, at the first call; it is not what a call costs.
    static_cast<void>(service->CurrentAppLoadId());

    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(state.max_iterations));
    Microseconds total{};
    std::int64_t calls = 0;
    const auto writesBefore = ThreadWriteCalls();
    for (auto _ : state) {
        const Microseconds start = ThreadTime();
        benchmark::DoNotOptimize(service->LogCount(
            CountCall{.Counter = "lobby_open", .Value = calls, .Taxonomy = {.Kingdom = "lobby", .Phylum = "open"}}));
        const Microseconds took = ThreadTime() - start;
        samples.push_back(took.count());
        total += took;
        ++calls;
    }
    const auto writesAfter = ThreadWriteCalls();
    // Every entry reached its lane's file meanwhile, on the lane's own queue.
    service->Dispose();
    std::filesystem::remove_all(folder);
    std::ranges::sort(samples);
    state.counters["mean_us"] = total.count() / static_cast<double>(std::max<std::int64_t>(calls, 1));
    state.counters["p99_us"] = samples.empty() ? 0 : samples[samples.size() * 99 / 100];
    state.counters["slowest_us"] = samples.empty() ? 0 : samples.back();
    state.counters["budget_us"] = CallBudget.count();
    if (writesBefore && writesAfter)
        state.counters["caller_writes"] = static_cast<double>(*writesAfter - *writesBefore);
    const double mean = state.counters["mean_us"];
    if (mean > CallBudget.count())
        state.SkipWithError("a logging call costs the caller more than its budget");
    else if (writesBefore && writesAfter && *writesAfter != *writesBefore)
        state.SkipWithError("the calling thread wrote to a file");
}
// A lane holds 10000 entries; beyond that the oldest are dropped, which is not the common path.
BENCHMARK(LogOneCount)->Iterations(5000);

} // namespace
