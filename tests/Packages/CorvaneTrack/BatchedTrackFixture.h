/*
 * Builds the batched track service on fakes and scripted requests, so that tests can log entries,
 * move time and read what was sent or stored. Start wires the direct client, the lane storages,
 * the remote config and the service together, and records the service's events in Dropped, Flushes
 * and Delivered. RunFrame drives the heartbeat, while Settle waits for the storage threads and
 * then runs a frame. Settings, preferences, network state and the folder are members, so they
 * carry over from one Start to the next within a test.
 */
#pragma once

#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/CorvaneCore/Threading/ManualHeartBeat.h"
#include "Packages/CorvaneTrack/BatchedTrackService.h"
#include "Packages/CorvaneTrack/TrackCallPriorityResolver.h"
#include "Support/TemporaryFolder.h"
#include "tests/Packages/CorvaneCore/FakeNetStatus.h"
#include "tests/Packages/CorvaneTrack/TrackFixture.h"

#include <fstream>

namespace Corvane::Testing {

// The override is empty so that no Windows ad tracking entry mixes with the entries a test logs
// and counts.
class QuietTransparency final : public Services::Track::TrackAppTransparencyProviderBase
{
public:
    void LogWindowsAdTracking(Services::Track::TrackServiceBase&, bool) override {}
};

/// The batched service as the package composes it, over the direct client, on a heartbeat that every frame pumps
/// and lane storages in this test's folder. Each `Start` is a fresh start of the app.
class BatchedTrackFixture : public TrackFixture
{
protected:
    // Dropped, Flushes and Delivered are not reset here, so a test that starts twice sees the
    // totals of both runs.
    std::shared_ptr<Services::Track::BatchedTrackService> Start(bool withStorage = true)
    {
        using namespace Services::Track;
        _direct = MakeDirect(_settings);
        // Lets go of the dispatchers of the previous start, so that Settle waits just for those of
        // the current one.
        _queues.clear();
        std::array<std::shared_ptr<IBatchedTrackStorage>, 3> storages;
        // The folders, the lane settings and the constructor arguments below share one order:
        // normal, high, semi-structured. Changing it in one place alone would pair a lane with
        // another lane's folder or limits.
        constexpr std::array<std::string_view, 3> folders = {FileTrackStorage::NormalPriorityFolder,
                                                             FileTrackStorage::HighPriorityFolder,
                                                             FileTrackStorage::SemiStructuredEventFolder};
        const std::array lanes = {_settings->NormalPrioritySettings, _settings->HighPrioritySettings,
                                  _settings->SemiStructuredEventSettings};
        // Without storage the loop body never runs: the three pointers stay null and no dispatcher
        // is made, so Settle merely steps frames.
        for (std::size_t lane = 0; withStorage && lane < 3; ++lane) {
            _queues.push_back(New<Core::SingleThreadDispatcher>(INT_MAX));
            storages[lane] = New<FileTrackStorage>(_dispatcher, _direct->GetTrackCallFactory(), _folder.Path().string(),
                                                   folders[lane], lanes[lane], _queues.back());
        }
        auto config = New<AutoCollectedEventsRemoteConfigProvider>(nullptr, _prefs, New<Core::DeviceInfoDefault>(),
                                                                   "1.0", Services::DravexEnvironment::Production);
        const TrackCallPriorityResolver resolver;
        auto service = New<BatchedTrackService>(
            _direct, _client, _net, _heartBeat, _settings, storages[0], storages[1], storages[2],
            [resolver](const TrackCallBase& call) { return resolver.IsHighPriorityTrackCall(call); }, IdProvider(),
            _hooks, New<QuietTransparency>(), config, "https://internal.example/");
        // The handlers write into this fixture through the captured pointer, so the service must
        // raise no event after the fixture is gone.
        service->OnTrackEventDropped.AddForEventLifetime(
            [this](const TrackEventDroppedEventArgs& args) { Dropped.push_back(args); });
        service->OnBatchFlush.AddForEventLifetime(
            [this](const OnBatchFlushEventArgs& args) { Flushes.push_back(args.Success); });
        service->OnAfterSent.AddForEventLifetime([this](const TrackBatchEventArgs&) { ++Delivered; });
        // Finishes loading what an earlier start left on disk, so QueuedEntries is already right
        // when the caller gets the service.
        Settle();
        return service;
    }

    void RunFrame(TimeSpan elapsed) override
    {
        TrackFixture::RunFrame(elapsed);
        _heartBeat->Pump();
    }

    /// Lets the storages' I/O finish and delivers what they handed to the main thread, twice over, since a
    /// hand-over may store again.
    void Settle()
    {
        for (int round = 0; round < 2; ++round) {
            // The queues are drained before the step because the step delivers their results. The
            // other way round, a frame could pass before the I/O had finished.
            for (const auto& queue : _queues)
                queue->WaitToFinish();
            Step(1);
        }
    }

    // Each stored entry takes one line, so the result is the number of entries the lane holds on
    // disk, summed over its files.
    std::size_t LinesOnDisk(std::string_view laneFolder)
    {
        Settle();
        const auto folder = _folder.Path() / laneFolder / "trackCalls";
        std::size_t lines = 0;
        // A lane that has not written yet may have no folder, and iterating a missing directory
        // would throw.
        if (!std::filesystem::exists(folder))
            return 0;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(file.path());
            for (std::string line; std::getline(in, line);)
                ++lines;
        }
        return lines;
    }

    /// The body of a request, unzipped and parsed.
    static Core::VariantMap BodyOf(ScriptedRequest& request)
    {
        // A missing body, or one that does not unzip, becomes empty text before parsing. A parsed
        // value that is no dictionary gives an empty map.
        std::string body = request.Bytes().value_or("");
        if (const std::string* encoding = request.Headers().Find("Content-Encoding"); encoding && *encoding == "gzip")
            body = Platform::Gunzip(body).value_or("");
        const auto parsed = Core::Json::Deserialize(body);
        return parsed.AsDictionary() ? *parsed.AsDictionary() : Core::VariantMap{};
    }

    /// The records of every batch of the last request.
    std::vector<Core::VariantMap> LastRecords()
    {
        std::vector<Core::VariantMap> records;
        const Core::VariantMap body = LastBody();
        if (const auto* batches = body.Find("batches"); batches && batches->AsList())
            for (const auto& batch : *batches->AsList())
                for (const auto& record : *batch.AsDictionary()->Find("records")->AsList())
                    records.push_back(*record.AsDictionary());
        return records;
    }

    // Skips requests that already have a reply, so it can be called after each round of sending.
    // It runs no frame itself.
    void AcceptAll()
    {
        for (auto& request : _web->Requests)
            if (!request->IsAnswered())
                request->Reply(200, R"({"batches":1,"batchResults":[]})");
    }

    TemporaryFolder _folder;
    // The direct client, the storages and the service are all built from this object, which is why
    // tests adjust limits here before Start.
    std::shared_ptr<Services::Track::BatchedTrackSettings> _settings =
        Services::Track::BatchedTrackSettings::Build(Services::Track::BatchedTrackSettings::Defaults());
    std::shared_ptr<FakeNetStatus> _net = New<FakeNetStatus>();
    std::shared_ptr<Core::ManualHeartBeat> _heartBeat = New<Core::ManualHeartBeat>();
    std::shared_ptr<Core::InMemoryPreferences> _prefs = New<Core::InMemoryPreferences>();
    std::shared_ptr<Services::Track::TrackServiceJson> _direct;
    std::vector<std::shared_ptr<Core::SingleThreadDispatcher>> _queues;
    std::vector<Services::Track::TrackEventDroppedEventArgs> Dropped;
    std::vector<bool> Flushes;
    int Delivered = 0;
};

} // namespace Corvane::Testing
