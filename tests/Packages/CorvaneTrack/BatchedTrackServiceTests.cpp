/*
 * Exercises the batching service through the life of an entry: it is put in one of three lanes,
 * given a place in a batch, sent on an interval or on demand, and then delivered, retried, dropped
 * or kept on disk. A typical test adjusts settings, calls Start, signs a player in, logs counts,
 * forces a send and scripts the reply, then reads the requests, the recorded events or the stored
 * lines. Settings and preferences are changed before Start. The preferences storage, the line
 * serializer and the flood window are also tested on their own, without a running service.
 */
#include "Packages/CorvaneTrack/PreferencesTrackStorage.h"
#include "Packages/CorvaneTrack/TrackEventBuilder.h"
#include "tests/Packages/CorvaneTrack/BatchedTrackFixture.h"

#include <set>
#include <thread>

using namespace Corvane::Services;
using namespace Corvane::Services::Track;
using Corvane::Core::VariantMap;

namespace {

class BatchedTrackServiceTest : public Corvane::Testing::BatchedTrackFixture
{
protected:
    // Success here means that the call was taken, not that the entry is queued: the test of the
    // queued limit uses this helper for an entry that is dropped, and the call still succeeds.
    // Value holds the index, which tells the entries apart.
    void LogCounts(BatchedTrackService& service, int count)
    {
        for (int index = 0; index < count; ++index)
            EXPECT_TRUE(Await(service.LogCount(CountCall{.Counter = "c", .Value = index})).IsSuccessful());
    }
};

TEST_F(BatchedTrackServiceTest, AnEntryLeavesAfterTheIntervalWithItsPlaceAppLoadIdAndPlayer)
{
    const auto service = Start(false);
    SignIn(4000);
    LogCounts(*service, 1);
    // Nothing has left after 4.5 seconds, and one more second brings the request, so the interval
    // ends somewhere between 4.5 and 5.5 seconds.
    AdvanceSeconds(4.5);
    EXPECT_TRUE(_web->Requests.empty());
    AdvanceSeconds(1);
    ASSERT_EQ(_web->Requests.size(), 1U);
    const auto records = LastRecords();
    ASSERT_EQ(records.size(), 1U);
    // Both ids travel as strings while the index is an integer, so each needs its own accessor.
    EXPECT_EQ(*records[0].Find("appLoadId")->AsString(), "-77");
    EXPECT_EQ(*records[0].Find("playerId")->AsString(), "4000");
    EXPECT_EQ(*records[0].Find("vtrackEvent")->AsString(), "count");
    EXPECT_EQ(*records[0].Find("index")->AsInteger(), 0);
    AcceptAll();
    Step(1);
    EXPECT_EQ(Delivered, 1);
    EXPECT_EQ(Flushes, std::vector<bool>{true});
    // Ten seconds are longer than the interval, so a delivered entry that was still queued would
    // show up as a second request.
    AdvanceSeconds(10);
    EXPECT_EQ(_web->Requests.size(), 1U);
}

TEST_F(BatchedTrackServiceTest, EntriesGoToTheLaneOfTheirKind)
{
    const auto service = Start(false);
    LogCounts(*service, 1);
    static_cast<void>(service->LogInstall(InstallCall{.Channel = "store"}));
    static_cast<void>(service->LogEvent(std::make_shared<TrackEvent>("ns", "hp", "1", R"({"a":1})", true)));
    static_cast<void>(service->LogEvent(std::make_shared<TrackEvent>("ns", "semi", "", R"({"eventData":{}})", true)));
    static_cast<void>(service->LogEvent("ns", "named", VariantMap{{"k", 1}}));
    // The count fills the first lane. The install and the flagged event "hp" make two in the
    // second. The flagged event with eventData and the one logged with a map make two in the
    // third, so the flag alone does not decide the lane.
    EXPECT_EQ(service->QueuedEntries(), (std::array<int, 3>{1, 2, 2}));
    // An empty counter or an empty namespace is reported through the result of the call, not by an
    // exception.
    EXPECT_FALSE(Await(service->LogCount(CountCall{.Counter = ""})).IsSuccessful());
    EXPECT_FALSE(Await(service->LogEvent("", "named", VariantMap{})).IsSuccessful());
}

TEST_F(BatchedTrackServiceTest, TheHundredAndFirstEntryOfALaneStartsANewBatchId)
{
    const auto service = Start(false);
    SignIn(5);
    // Entries 1 to 100 take the indexes 0 to 99 of the first batch. Entry 101 opens a second batch
    // and starts again at index 0, yet both batches leave in the same request.
    LogCounts(*service, 101);
    service->SendImmediately();
    const auto records = LastRecords();
    ASSERT_EQ(records.size(), 101U);
    EXPECT_EQ(LastBody().Find("batches")->AsList()->size(), 2U);
    EXPECT_EQ(*records[100].Find("index")->AsInteger(), 0);
}

TEST_F(BatchedTrackServiceTest, HeldBatchesAreNeitherCountedNorCancelledByFloodControl)
{
    const auto service = Start(false);
    _net->Online = false;
    LogCounts(*service, 1200);
    // Flushes are attempted during these frames, as the non-empty Flushes shows, but being offline
    // costs nothing: the 1200 entries stay queued and none is dropped.
    Step(80);
    EXPECT_TRUE(Dropped.empty());
    EXPECT_EQ(service->QueuedEntries()[0], 1200);
    EXPECT_FALSE(Flushes.empty());

    _net->Online = true;
    SignIn(8);
    Step(2);
    ASSERT_EQ(_web->Requests.size(), 1U);
    // One request takes 1000 of the 1200 entries. The other 200 are not reported as dropped,
    // although they did not fit.
    EXPECT_EQ(LastRecords().size(), 1000U);
    EXPECT_TRUE(Dropped.empty());
}

TEST_F(BatchedTrackServiceTest, FloodControlCancelsBatchesAndCallsBeyondTheirWindow)
{
    // The limits are low enough to reach in three sends. Four calls go first, one of the next
    // three follows, and the last call is stopped by the batch limit.
    _settings->MaxBatchesSentBeforeFlood = 2;
    _settings->MaxCallsSentBeforeFlood = 5;
    const auto service = Start(false);
    SignIn(8);
    LogCounts(*service, 4);
    service->SendImmediately();
    AcceptAll();
    LogCounts(*service, 3);
    service->SendImmediately();
    // Four calls are already counted, so of these three just one fits under the limit of five. The
    // other two become the first two dropped entries.
    EXPECT_EQ(LastRecords().size(), 1U);
    AcceptAll();
    LogCounts(*service, 1);
    service->SendImmediately();
    // Two batches have been sent, which is the limit, so the third send makes no request. Its
    // entry is dropped with the batch cause, even though the call limit is used up as well.
    EXPECT_EQ(_web->Requests.size(), 2U);
    ASSERT_EQ(Dropped.size(), 3U);
    EXPECT_EQ(Dropped[0].Cause, TrackCallDroppedCause::CallsSentMaxFloodControl);
    EXPECT_EQ(Dropped[2].Cause, TrackCallDroppedCause::BatchesSentMaxFloodControl);
    EXPECT_FALSE(Dropped[2].CancelReason);

    // After 61 seconds the earlier sends no longer count against the limits, and a new entry
    // leaves at once.
    AdvanceSeconds(61);
    LogCounts(*service, 1);
    service->SendImmediately();
    EXPECT_EQ(_web->Requests.size(), 3U);
}

TEST_F(BatchedTrackServiceTest, AnEntryRefusedByTheQueuedLimitIsReportedWithItsOwnPriority)
{
    // The limit covers the lanes together. The first count uses it up, so the install and the
    // semi-structured events are refused although their own lanes are empty.
    _settings->MaxCallsQueuedBeforeFlood = 1;
    const auto service = Start(false);
    LogCounts(*service, 1);
    LogCounts(*service, 1);
    static_cast<void>(service->LogInstall(InstallCall{.Channel = "store"}));
    static_cast<void>(service->LogEvent(std::make_shared<TrackEvent>("ns", "semi", "", R"({"eventData":{}})", true)));
    static_cast<void>(service->LogEvent(std::make_shared<TrackEvent>("ns", "semi", "", R"({"eventData":{}})", false)));
    ASSERT_EQ(Dropped.size(), 4U);
    // A flagged semi-structured event keeps its own lane but is reported as high priority.
    const std::vector<bool> highPriority = {false, true, true, false};
    for (std::size_t index = 0; index < Dropped.size(); ++index) {
        EXPECT_EQ(Dropped[index].Cause, TrackCallDroppedCause::CallsQueuedMaxFloodControl) << index;
        EXPECT_EQ(Dropped[index].IsHighPriority, highPriority[index]) << index;
    }
    EXPECT_EQ(service->QueuedEntries(), (std::array<int, 3>{1, 0, 0}));
}

TEST_F(BatchedTrackServiceTest, APreferencesStorageKeepsALanesEntriesUnderItsPrefixForTheNextStart)
{
    const auto factory = MakeDirect(_settings)->GetTrackCallFactory();
    const auto prefs = New<Corvane::Core::InMemoryPreferences>();
    std::vector<TrackEventPtr> loaded;
    const auto start = [&] {
        auto storage = New<PreferencesTrackStorage>(prefs, factory, "lane", _settings->NormalPrioritySettings);
        // The handler is attached before Init because Init loads the stored entries and raises
        // this event for each. Attached later, it would miss them.
        storage->OnTrackEventsLoaded.AddForEventLifetime(
            [&](const TrackEventEventArgs& args) { loaded.push_back(args.TrackEvent); });
        storage->Init();
        return storage;
    };
    const auto first = start();
    first->Store(std::make_shared<TrackEvent>("ns", "named", "1", R"({"a":1})", true));
    const auto call = factory->Create(CountCall{.Counter = "visits", .Value = 2});
    ASSERT_TRUE(call);
    first->Store(std::make_shared<TrackEvent>(call));
    // The key consists of the lane prefix, the storage's name and a number. The prefix keeps lanes
    // apart when they share one set of preferences.
    EXPECT_TRUE(prefs->HasKey("lanePreferencesTrackStorage-0"));
    // The first start found nothing to load, and storing does not raise the loaded event. The two
    // entries counted below therefore come from the second start alone.
    EXPECT_TRUE(loaded.empty());

    // A new storage over the same preferences plays the next run of the app. The event and the
    // call come back in the order they were stored.
    const auto second = start();
    ASSERT_EQ(loaded.size(), 2U);
    EXPECT_EQ(loaded[0]->EventName, "named");
    EXPECT_TRUE(loaded[0]->HighPriority);
    ASSERT_TRUE(loaded[1]->TrackCall);
    EXPECT_EQ(loaded[1]->TrackCall->TrackType, "count");
}

TEST_F(BatchedTrackServiceTest, ARefusalThatRetryingCannotMendEndsTheEntriesWithoutCallingItADelivery)
{
    const auto service = Start(false);
    SignIn(8);
    LogCounts(*service, 2);
    service->SendImmediately();
    // A 403 is final. The queue is emptied and the flush is recorded as failed, but OnAfterSent is
    // not raised, so listeners can tell an ended entry from a delivered one.
    _web->Last().Reply(403, R"({"error":"forbidden"})");
    Step(1);
    EXPECT_EQ(Delivered, 0);
    EXPECT_EQ(Flushes, std::vector<bool>{false});
    // Leaves ample time for a retry, which would appear as a second request.
    AdvanceSeconds(30);
    EXPECT_EQ(_web->Requests.size(), 1U);
    EXPECT_EQ(service->QueuedEntries()[0], 0);
}

TEST_F(BatchedTrackServiceTest, RetryableFailuresSendAgainUntilTheRetriesRunOut)
{
    // Two retries mean three sends in total: the first attempt and two more. That is why the loop
    // runs three times.
    _settings->NormalPrioritySettings->MaxRetries = 2;
    const auto service = Start();
    SignIn(8);
    LogCounts(*service, 1);
    for (int attempt = 0; attempt < 3; ++attempt) {
        service->SendImmediately();
        ASSERT_EQ(_web->Requests.size(), static_cast<std::size_t>(attempt + 1));
        _web->Last().Fail(Corvane::Core::WebError::Timeout);
        Step(1);
        // Written back once, never twice.
        EXPECT_EQ(LinesOnDisk(FileTrackStorage::NormalPriorityFolder), 1U);
    }
    // The drop is reported once, after the third failure. The loop's last disk check comes after
    // that failure too, and still finds the stored line.
    ASSERT_EQ(Dropped.size(), 1U);
    EXPECT_EQ(Dropped[0].Cause, TrackCallDroppedCause::MaxRetriesReached);
    EXPECT_EQ(Flushes, (std::vector<bool>{false, false, false}));
}

TEST_F(BatchedTrackServiceTest, EntriesLoggedBeforeSignInOrOfflineSurviveAKilledProcessAndLeaveAfterSignIn)
{
    for (const bool signedInButOffline : {false, true}) {
        SCOPED_TRACE(signedInButOffline ? "offline" : "before sign-in");
        {
            // The two passes block sending in different ways: the first has a connection but no
            // player, the second has a player but no connection.
            if (signedInButOffline) {
                SignIn(9);
                _net->Online = false;
            }
            const auto service = Start();
            LogCounts(*service, 3);
            // The value contains a comma and the same mark that ends a stored event line, so it
            // would come back damaged if the line were split anywhere but at its last comma.
            static_cast<void>(service->LogEvent("ns", "named", VariantMap{{"k", "v,|v2"}}));
            AdvanceSeconds(6);
            service->SendImmediately();
            EXPECT_EQ(LinesOnDisk(FileTrackStorage::NormalPriorityFolder), 3U);
            EXPECT_EQ(LinesOnDisk(FileTrackStorage::SemiStructuredEventFolder), 1U);
            // The process is killed here: nothing is disposed.
        }
        // Neither the elapsed interval nor the forced send has produced a request, so the entries
        // can reach the next start by way of the disk alone.
        EXPECT_TRUE(_web->Requests.empty());
        _net->Online = true;
        const auto service = Start();
        EXPECT_EQ(service->QueuedEntries(), (std::array<int, 3>{3, 0, 1}));
        SignIn(9);
        service->SendImmediately();
        // The normal and the semi-structured lane hold entries, and each sends a request of its
        // own.
        ASSERT_EQ(_web->Requests.size(), 2U);
        AcceptAll();
        // The lines go away once the requests are accepted. Otherwise the next start would load
        // and send the entries again.
        EXPECT_EQ(LinesOnDisk(FileTrackStorage::NormalPriorityFolder), 0U);
        EXPECT_EQ(LinesOnDisk(FileTrackStorage::SemiStructuredEventFolder), 0U);
        // Clears the requests and the session, since the second pass also expects no requests and
        // sets up its own sign-in.
        _web->Requests.clear();
        _client->SetSession(nullptr);
    }
}

TEST_F(BatchedTrackServiceTest, EntriesThatDidNotFitTheBatchStayOnDiskWhenItsFileIsDeleted)
{
    _settings->NormalPrioritySettings->MaxBatchSize = 2;
    const auto service = Start();
    SignIn(9);
    LogCounts(*service, 5);
    // The batch takes two of the five entries. The three left over must survive the removal of the
    // file that held the sent ones, or a killed process would lose them.
    service->SendImmediately();
    EXPECT_EQ(LastRecords().size(), 2U);
    AcceptAll();
    EXPECT_EQ(LinesOnDisk(FileTrackStorage::NormalPriorityFolder), 3U);
}

TEST_F(BatchedTrackServiceTest, DisabledAutoCollectedEntriesAreNotSent)
{
    // The three preferences switch off installs, one counter and one named event. They are set
    // before Start, which builds the config provider over them.
    _prefs->SetBool("VSK_AUTO_COLLECTED_EVENTS_REMOTE_CONFIG_DISABLE_INSTALL", true);
    _prefs->SetString("VSK_AUTO_COLLECTED_EVENTS_REMOTE_CONFIG_DISABLED_COUNT_COUNTER_DM1", "off");
    _prefs->SetString("VSK_AUTO_COLLECTED_EVENTS_REMOTE_CONFIG_DISABLED_AUTO_COLLECTION_DM2", "ns.quiet");
    const auto service = Start(false);
    SignIn(9);
    // The stored name is "off" and the logged one "OFF", so the match ignores case. The next count
    // has the exact name but is not auto-collected, and it is the one entry that gets sent.
    static_cast<void>(service->LogCount(CountCall{.Counter = "OFF", .IsAutoCollected = true}));
    static_cast<void>(service->LogCount(CountCall{.Counter = "off"}));
    static_cast<void>(service->LogInstall(InstallCall{.Channel = "x", .IsAutoCollected = true}));
    auto quiet = TrackEventBuilder("ns", "quiet", "").Datum("eventData", VariantMap{}).IsAutoCollected(true).Build();
    static_cast<void>(service->LogEvent(TrackEventPtr(quiet)));
    service->SendImmediately();
    ASSERT_EQ(_web->Requests.size(), 1U);
    const auto records = LastRecords();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(*records[0].Find("counter")->AsString(), "off");
}

TEST_F(BatchedTrackServiceTest, AfterDisposalCallsAreRefusedAndNothingIsSent)
{
    const auto service = Start();
    LogCounts(*service, 1);
    service->Dispose();
    const auto refused = Await(service->LogCount(CountCall{.Counter = "c"}));
    EXPECT_EQ(refused.ErrorInfo()->Message(), BatchedTrackService::Disposed);
    // Signing in and waiting ten seconds would be enough to send the entry if the service were
    // still running. It stays on disk for a later start instead.
    SignIn(3);
    AdvanceSeconds(10);
    EXPECT_TRUE(_web->Requests.empty());
    EXPECT_EQ(LinesOnDisk(FileTrackStorage::NormalPriorityFolder), 1U);
}

TEST_F(BatchedTrackServiceTest, InTraceModeBatchesWaitUntilThePlayerIsOnTheAllowList)
{
    _settings->EnableVtrackTrace = true;
    const auto service = Start(false);
    LogCounts(*service, 1);
    SignIn(31);
    // Signing in sends the request that adds the player to the list. The logged count is not sent
    // yet, and a forced send does not get past the wait either.
    ASSERT_EQ(_web->Requests.size(), 1U);
    EXPECT_EQ(_web->Last().Url(), "https://internal.example/splunkadmintool-staging/addToAllowplayers");
    EXPECT_EQ(Corvane::Core::Json::Serialize(LastBody()), R"({"keys":[{"vyid":"31","gid":"app-7"}]})");
    service->SendImmediately();
    EXPECT_EQ(_web->Requests.size(), 1U);

    // Even a failed answer ends the wait: after the 500 the batch leaves, marked with the trace
    // header.
    _web->Last().Reply(500, "");
    Step(1);
    service->SendImmediately();
    ASSERT_EQ(_web->Requests.size(), 2U);
    EXPECT_EQ(*_web->Last().Headers().Find("vtrack-event-logging"), "true");
}

TEST(TrackJobSerializerTest, StoredLinesComeBackAsTheEntriesTheyWere)
{
    TrackJobSerializer serializer(std::make_shared<JsonTrackCallFactory>());
    const auto roundTrip = [&](const TrackEventPtr& event) {
        const std::string line = serializer.Serialize(event);
        // Splits at the last comma because the JSON before it can contain commas itself, as "x,y"
        // does below. The part after it names the format or the type of the call.
        const auto comma = line.rfind(',');
        return serializer.Deserialize(std::string_view(line).substr(0, comma),
                                      std::string_view(line).substr(comma + 1));
    };
    auto named = std::make_shared<TrackEvent>(std::nullopt, "count.terms_of_service", "1", R"({"a":"x,y"})", true);
    named->BatchUuidAndIndex("u", 3);
    named->IsAutoCollected = true;
    const std::string line = serializer.Serialize(named);
    EXPECT_TRUE(line.ends_with(",|v2"));
    const auto back = roundTrip(named);
    ASSERT_TRUE(back);
    EXPECT_EQ(*std::dynamic_pointer_cast<TrackEvent>(back), *named);
    // A missing namespace comes back as missing, not as an empty string.
    EXPECT_FALSE(back->EventNamespace);
    EXPECT_TRUE(back->HighPriority && back->IsAutoCollected);
    EXPECT_EQ(back->BatchUuid, "u");
    EXPECT_EQ(back->BatchIndex, 3);

    auto install = std::make_shared<TrackEvent>(JsonTrackCallFactory().Create(InstallCall{.Channel = "c"}));
    // For a stored call the auto-collected mark is not written, so it reads back as false, whereas
    // the named event above keeps its mark. The data of the call itself is unchanged.
    install->TrackCall->IsAutoCollected = true;
    EXPECT_EQ(serializer.Serialize(install).find("isAutoCollected"), std::string::npos);
    const auto call = roundTrip(install);
    ASSERT_TRUE(call && call->TrackCall);
    EXPECT_EQ(call->TrackCall->TrackType, "install");
    EXPECT_FALSE(call->IsAutoCollected);
    EXPECT_EQ(call->SerializeData(), install->SerializeData());

    // The data of a call may come without its outer braces. An unknown format mark, a JSON array
    // or a type of three parts gives null instead of a partly filled entry.
    EXPECT_EQ(serializer.Deserialize(R"("channel":"c")", "install")->EventName, "install");
    EXPECT_FALSE(serializer.Deserialize(R"({"eventName":"n"})", "|v3"));
    EXPECT_FALSE(serializer.Deserialize("[1]", "|v2"));
    EXPECT_FALSE(serializer.Deserialize("{}", "a|b|c"));
}

TEST(FloodWindowTest, CountsWhatFitsAndExpiresOnlyStrictlyOlderItems)
{
    FloodWindow window;
    const TimeSpan minute = TimeSpan::FromSeconds(60);
    // Check returns how many items do not fit. After 49500 of 50000 there is room for 500, so
    // adding 1000 returns 500 and the count stops at the limit.
    EXPECT_EQ(window.Check(49500, 50000, minute), 0);
    EXPECT_EQ(window.Check(1000, 50000, minute), 500);
    EXPECT_EQ(window.Count(), 50000);
    FloodWindow off;
    // A window of zero length turns the control off: ten items pass a limit of one and are not
    // counted.
    EXPECT_EQ(off.Check(10, 1, TimeSpan::Zero()), 0);
    EXPECT_EQ(off.Count(), 0);
    FloodWindow counting;
    // A limit of zero refuses nothing but still counts, unlike the zero length above.
    EXPECT_EQ(counting.Check(10, 0, minute), 0);
    EXPECT_EQ(counting.Count(), 10);
}

} // namespace

namespace {

TEST_F(BatchedTrackServiceTest, EntriesLoggedFromSeveralThreadsEachGetTheirOwnPlaceAndAllArrive)
{
    const auto service = Start();
    SignIn(21);
    constexpr int Threads = 4;
    constexpr int PerThread = 200;
    std::atomic<int> running = Threads;
    std::vector<std::thread> loggers;
    for (int thread = 0; thread < Threads; ++thread)
        loggers.emplace_back([&service, &running, thread] {
            // Each thread has its own range of values, 0 to 199 for the first and 600 to 799 for
            // the last, so a lost entry shows up as a missing value.
            for (int index = 0; index < PerThread; ++index)
                static_cast<void>(service->LogCount(CountCall{.Counter = "c", .Value = thread * PerThread + index}));
            --running;
        });
    // Frames keep running while the threads log, so the main thread's work overlaps with theirs.
    while (running > 0)
        Step(1);
    // The counter reaches zero just before the threads return. They still have to be joined, since
    // destroying a joinable std::thread ends the program.
    for (auto& logger : loggers)
        logger.join();

    // Several rounds are run because one send need not take everything. Settling in between lets
    // storage work finish before the next send.
    for (int round = 0; round < 5; ++round) {
        service->SendImmediately();
        AcceptAll();
        Settle();
    }
    std::set<std::pair<std::string, std::int64_t>> places;
    std::set<std::int64_t> values;
    for (const auto& request : _web->Requests) {
        const VariantMap body = BodyOf(*request);
        for (const auto& batch : *body.Find("batches")->AsList()) {
            const auto& members = *batch.AsDictionary();
            for (const auto& record : *members.Find("records")->AsList()) {
                places.emplace(*members.Find("batchUuid")->AsString(),
                               *record.AsDictionary()->Find("index")->AsInteger());
                values.insert(*record.AsDictionary()->Find("value")->AsInteger());
            }
        }
    }
    EXPECT_TRUE(Dropped.empty());
    EXPECT_EQ(values.size(), static_cast<std::size_t>(Threads * PerThread));
    // Both sets discard duplicates. With 800 distinct values, a shared pair of batch id and index
    // would make this set smaller, and an entry sent again under a new place would make it larger.
    EXPECT_EQ(places.size(), values.size());
    EXPECT_EQ(LinesOnDisk(FileTrackStorage::NormalPriorityFolder), 0U);
}

} // namespace
