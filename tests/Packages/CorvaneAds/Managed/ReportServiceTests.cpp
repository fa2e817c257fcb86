/*
 * Runs the report service with real storage in a temporary folder against a sandbox engine that
 * can refuse, hold or drop uploads. Recorded events go to storage first; an urgent event or the
 * timer then starts a flush that uploads what is stored and removes it once accepted. Only one
 * upload may be out at a time. The tests move a simulated loop forward and compare what the engine
 * accepted, how many uploads it saw and what is still stored.
 */
#include "Packages/CorvaneAds/Managed/ReportService.h"

#include "Packages/CorvaneAds/Managed/LocalStorageService.h"
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"
#include "SandboxAdEngine.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

namespace Corvane::Ads::Managed {
namespace {

using Testing::SandboxAdEngine;

class ReportServiceTest : public LoopTest
{
protected:
    ReportServiceTest() { MakeService(); }
    ~ReportServiceTest() override
    {
        // The restart test lets go of the service for a while, so the pointer can be null.
        if (_service)
            _service->Destroy();
    }

    // Builds storage and service on the same folder each time, so a second call finds what the
    // first left on disk, as a new process would.
    void MakeService()
    {
        _store = std::make_shared<LocalStorageService>(_folder.Path());
        _service = std::make_shared<ReportService>(nullptr, _store, AdEngineEndpoint{_engine, "https://ads.test"});
    }

    void Record(const std::string& name, bool urgent)
    {
        Core::VariantMap fields{{"name", name}};
        _service->RecordEvent(ReportEvent("test", &fields, nullptr), urgent);
    }

    /// The names of the events that the engine accepted, in the order it got them.
    std::vector<std::string> Delivered()
    {
        std::vector<std::string> names;
        for (const auto& event : _engine->Api().ReportedEvents())
            names.push_back(event.Find("name") ? event.Find("name")->AsString() : "?");
        return names;
    }

    /// Starts the service and sends an urgent event, whose upload the engine holds.
    void StartWithUploadOut(const std::string& name)
    {
        // Whatever starting triggers gets its steps before Hold is set, so the one held upload is
        // the urgent event's. A failed assertion here ends this helper, not the test that called
        // it.
        _service->Start();
        Step(5);
        _engine->Hold = true;
        Record(name, true);
        Step(5);
        ASSERT_EQ(_engine->HeldCount(), 1u);
    }

    // A missing list counts as 0, the same as an empty one.
    std::size_t Stored() { return Await(_store->GetAllReportEvents()).value_or(ReportEvents{}).size(); }

    TemporaryFolder _folder;
    std::shared_ptr<SandboxAdEngine> _engine = std::make_shared<SandboxAdEngine>();
    std::shared_ptr<LocalStorageService> _store;
    std::shared_ptr<ReportService> _service;
};

TEST_F(ReportServiceTest, EventsRecordedBeforeStartAndUrgentOnesAfterItGoOutInOrder)
{
    Record("early-1", false);
    Record("early-2", false);
    _service->Start();
    Step(5);
    // Not urgent, so it would wait for the timer; the urgent event after it starts a flush that
    // takes both.
    Record("late", false);
    Record("urgent", true);
    Step(10);

    EXPECT_EQ(Delivered(), (std::vector<std::string>{"early-1", "early-2", "late", "urgent"}));
    const auto first = _engine->Api().ReportedEvents().front();
    EXPECT_EQ(first.Find("type")->AsString(), "test");
    EXPECT_TRUE(first.Find("timestamp")->IsNumber());
    EXPECT_EQ(Stored(), 0u);
}

TEST_F(ReportServiceTest, FailedUploadsBackOffAndLoseNothingOnceTheEngineRecovers)
{
    _engine->Api().SetReportStatus(503);
    _service->Start();
    Record("a", true);
    ASSERT_TRUE(RunUntil([&] { return _engine->Sent == 1; }));

    // Retries follow at once, then after 1 and 2 seconds.
    std::vector<int> sent;
    // The retries fall due 0, 1 and 3 seconds after the first failure, while the checks come at
    // 0.5, 1.5 and 3.5 seconds. Each check therefore sees exactly one more upload.
    for (double seconds : {0.5, 1.0, 2.0}) {
        AdvanceSeconds(seconds);
        sent.push_back(_engine->Sent);
    }
    EXPECT_EQ(sent, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Stored(), 1u);

    _engine->Api().SetReportStatus(200);
    AdvanceSeconds(9);
    EXPECT_EQ(_engine->Sent, 5);
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Stored(), 0u);
    // A long wait afterwards shows that no leftover retry sends the event again.
    AdvanceSeconds(20);
    EXPECT_EQ(Delivered().size(), 1u);
}

TEST_F(ReportServiceTest, AfterFiveFailedUploadsTheEventIsDroppedAndRetriesWaitForANewCycle)
{
    _engine->Api().SetReportStatus(503);
    _service->Start();
    Step(5);
    Record("a", true);
    AdvanceSeconds(30);
    EXPECT_EQ(_engine->Sent, 5);
    EXPECT_EQ(Stored(), 0u);
    EXPECT_FALSE(_service->IsFlushing());

    // The limit of five failures was used up by "a", so "b" gets one upload, the sixth, and no
    // retry. It stays stored until the urgent "c" starts a new flush, which delivers both.
    Record("b", true);
    AdvanceSeconds(30);
    EXPECT_EQ(_engine->Sent, 6) << "a failed cycle past the limit is not retried";
    _engine->Api().SetReportStatus(200);
    Record("c", true);
    Step(10);
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"b", "c"}));
}

TEST_F(ReportServiceTest, TheTimerFiringDuringAnUploadStartsNoSecondOne)
{
    StartWithUploadOut("first");
    Record("second", false);

    // The timed flush falls due while the first upload is still out.
    AdvanceSeconds(301);
    EXPECT_EQ(_engine->HeldCount(), 1u);

    // The refused first batch does not take the second with it, and nothing goes twice.
    _engine->Api().SetReportStatus(503);
    _engine->Release();
    _engine->Api().SetReportStatus(200);
    AdvanceSeconds(2);
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Stored(), 0u);
}

TEST_F(ReportServiceTest, AnUrgentEventDuringAnUploadGoesWithTheNextOne)
{
    StartWithUploadOut("first");
    Record("second", true);
    Step(5);
    EXPECT_EQ(_engine->HeldCount(), 1u);

    _engine->Release();
    Step(10);
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"first", "second"}));
    // Exactly two: the second event did not join the upload already out, and its own flush was not
    // lost while waiting.
    EXPECT_EQ(_engine->Sent, 2);
}

TEST_F(ReportServiceTest, EventsOfAnUploadCutOffByAKilledProcessGoOutOnceAfterTheRestart)
{
    _service->Start();
    Step(5);
    _engine->Hold = true;
    Record("a", false);
    Record("b", true);
    Step(5);
    ASSERT_EQ(_engine->HeldCount(), 1u);

    // The process ends with the upload out: nothing answers it and nothing of the run finishes.
    _engine->Drop();
    _engine->Hold = false;
    // Both are dropped without Destroy, so nothing gets the chance to finish in an orderly way.
    // What the next run sends can only come from the folder.
    _service.reset();
    _store.reset();
    RestartLoop();

    MakeService();
    _service->Start();
    Step(10);
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Stored(), 0u);
}

TEST_F(ReportServiceTest, AFailedReadEndsTheCycleSoLaterUrgentEventsStillGoOut)
{
    _service->Start();
    Step(5);
    std::filesystem::remove(_folder.Path() / "qel_database.db");
    // A directory in place of the database file makes the storage fail when it reads.
    std::filesystem::create_directory(_folder.Path() / "qel_database.db");
    Record("lost", true);
    Step(10);
    // A cycle left open would count as an upload still out, and later urgent events would wait for
    // it without end.
    EXPECT_FALSE(_service->IsFlushing());
    TakeExceptions();

    std::filesystem::remove(_folder.Path() / "qel_database.db");
    // Stopping and starting the storage makes it open a new database now that the path is free.
    _store->Destroy();
    _store->Start();
    Record("kept", true);
    Step(10);
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"kept"}));
}

TEST_F(ReportServiceTest, WithReportingOffNothingIsStoredOrSent)
{
    auto config = std::make_shared<InitializationConfiguration>("test", Ads::Implementation::UniZuva,
                                                                Core::VariantMap{{"shouldReportEvents", false}});
    // Uses the fixture's store and engine, so an event that slipped past the setting would show up
    // in one of the two checks below.
    _service = std::make_shared<ReportService>(config, _store, AdEngineEndpoint{_engine, "https://ads.test"});
    Record("a", false);
    _service->Start();
    Record("b", true);
    Step(10);

    EXPECT_EQ(Stored(), 0u);
    EXPECT_TRUE(Delivered().empty());
}

} // namespace
} // namespace Corvane::Ads::Managed
