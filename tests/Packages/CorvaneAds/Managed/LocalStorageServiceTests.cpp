/*
 * Runs the report event store against a real SQLite file in a temporary folder. Operations return
 * tasks, which the helpers await so that each step is finished before the next begins. Between
 * Start and Destroy an event is added, may be marked pending or have its attempts counted, and is
 * deleted by one of these states. Some tests change the file directly to imitate what an earlier
 * run left behind.
 */
#include "Packages/CorvaneAds/Managed/LocalStorageService.h"

#include "Packages/CorvaneAds/Managed/ILocalStorageService.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

#include <sqlite3.h>

namespace Corvane::Ads::Managed {
namespace {

ReportEvent Event(const std::string& text)
{
    ReportEvent event;
    event.CustomFields = text;
    return event;
}

class LocalStorageServiceTest : public LoopTest
{
protected:
    // Value throws when the store gives no result, so All and NonPending suit a started store;
    // tests of a stopped one await the call themselves.
    ReportEvents All() { return Await(_store->GetAllReportEvents()).value(); }
    ReportEvents NonPending() { return Await(_store->GetNonPendingEvents()).value(); }
    void Add(const std::string& text) { Await(_store->AddEvent(Event(text))); }

    /// Runs one statement on the store's file, as an earlier run or another tool would have left it.
    void OnFile(const char* sql)
    {
        // A second connection, separate from the store's own. Opening creates the file when it
        // does not exist, which lets a test prepare it before the first Start.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((_folder.Path() / "qel_database.db").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    TemporaryFolder _folder;
    std::shared_ptr<LocalStorageService> _store = std::make_shared<LocalStorageService>(_folder.Path());
};

TEST_F(LocalStorageServiceTest, StoredEventsComeBackInOrderAndSurviveANewStore)
{
    _store->Start();
    Add(R"({"type":"a"})");
    Add(R"({"type":"b"})");

    _store->Destroy();
    _store = std::make_shared<LocalStorageService>(_folder.Path());
    _store->Start();
    const ReportEvents events = All();

    ASSERT_EQ(events.size(), 2u);
    EXPECT_GT(events[0].Id, 0);
    EXPECT_GT(events[1].Id, events[0].Id);
    EXPECT_EQ(events[0].CustomFields, R"({"type":"a"})");
    EXPECT_EQ(events[1].CustomFields, R"({"type":"b"})");
    EXPECT_EQ(events[0].Attempts, 0);
    EXPECT_FALSE(events[0].Pending);
}

TEST_F(LocalStorageServiceTest, PendingRowsAreLeftOutAndOnlyThoseAreDeleted)
{
    _store->Start();
    Add("{}");
    Add("{}");
    // Two rows, one marked: one is left to upload, and deleting the pending ones removes just the
    // marked row.
    Await(_store->SetEventsPending({All()[0]}));

    EXPECT_EQ(NonPending().size(), 1u);
    Await(_store->DeletePendingEvents());
    EXPECT_EQ(All().size(), 1u);
    EXPECT_FALSE(All()[0].Pending);
}

TEST_F(LocalStorageServiceTest, ARowIsDroppedAfterItsFifthFailedUploadAndDeletedRowsStayGone)
{
    _store->Start();
    Add("{}");
    Add("{}");
    // Kept as a stale copy, with both rows at 0 attempts, for the last step of this test.
    const ReportEvents read = All();
    // The row is read again in every round, so the record handed over carries the current count.
    // Four failures are still within the limit; the fifth makes the row expire.
    for (int attempt = 0; attempt < 4; ++attempt)
        Await(_store->UpdateEventsAttemptCount({All()[0]}));
    Await(_store->DeleteExpiredEvents());
    ASSERT_EQ(All().size(), 2u);
    EXPECT_EQ(All()[0].Attempts, 4);

    Await(_store->UpdateEventsAttemptCount({All()[0]}));
    Await(_store->DeleteExpiredEvents());
    ASSERT_EQ(All().size(), 1u);
    EXPECT_EQ(All()[0].Id, read[1].Id);

    // The records read before the deletion: the deleted row is not written back.
    Await(_store->UpdateEventsAttemptCount(read));
    ASSERT_EQ(All().size(), 1u);
    EXPECT_EQ(All()[0].Attempts, 1);
}

TEST_F(LocalStorageServiceTest, StartClearsMarksLeftByAnEarlierRunButNotThoseMadeRightAfterIt)
{
    _store->Start();
    Add("{}");
    Add("{}");
    _store->Destroy();
    // Written while no store is running, so both rows look like uploads that were cut off.
    OnFile("UPDATE ReportEvents SET pending = 1");

    _store = std::make_shared<LocalStorageService>(_folder.Path());
    _store->Start();
    // Queued behind the start's own reset, so it holds.
    const Runtime::Task<> marked = _store->SetEventsPending({ReportEvent(Event("{}"))});
    const auto rows = Await(_store->GetAllReportEvents()).value();
    Await(marked);

    // The event queued for marking was built fresh and is neither stored row, so both show the
    // cleared state. Marking a row that was read back works, as the next step shows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].Pending);
    EXPECT_FALSE(rows[1].Pending);

    Await(_store->SetEventsPending({rows[0]}));
    EXPECT_EQ(NonPending().size(), 1u);
}

TEST_F(LocalStorageServiceTest, AFileWithoutTheTableGetsIt)
{
    OnFile("CREATE TABLE Other (x integer)");

    _store->Start();
    Add("{}");

    EXPECT_EQ(All().size(), 1u);
}

TEST_F(LocalStorageServiceTest, BeforeStartAndAfterDestroyNothingIsTouched)
{
    EXPECT_FALSE(Await(_store->GetNonPendingEvents()).has_value());
    Await(_store->AddEvent(Event("{}")));
    EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "qel_database.db"));

    _store->Start();
    Add("{}");
    _store->Destroy();
    // Calls on a stopped store still complete but do nothing: the row added before Destroy
    // survives the clearing, and the second event is not written. One row remains.
    Await(_store->ClearStorage());
    Await(_store->AddEvent(Event("{}")));
    EXPECT_FALSE(Await(_store->GetAllReportEvents()).has_value());

    _store->Start();
    EXPECT_EQ(All().size(), 1u);
}

TEST_F(LocalStorageServiceTest, AFailingStatementFaultsItsTaskOnly)
{
    _store->Start();
    Add("{}");
    OnFile("DROP TABLE ReportEvents");

    // The task is captured and polled until it faults. Later calls are unaffected, and the next
    // Start creates the dropped table again.
    EXPECT_TRUE(RunUntil([task = _store->GetAllReportEvents()] { return task.IsFaulted(); }));
    _store->Destroy();
    _store->Start();
    Add("{}");
    EXPECT_EQ(All().size(), 1u);
}

} // namespace
} // namespace Corvane::Ads::Managed
