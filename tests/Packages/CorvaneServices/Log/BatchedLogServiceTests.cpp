#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/CorvaneCore/Threading/ManualHeartBeat.h"
#include "Packages/CorvaneServices/Log/BatchedLogService.h"
#include "Packages/CorvaneServices/Log/EncoderHttpUtility.h"
#include "Packages/CorvaneServices/Log/LogJobSerializer.h"
#include "Packages/CorvaneServices/Log/LogSettings.h"
#include "Packages/CorvaneServices/Storage/FileJobStorage.h"
#include "Support/TemporaryFolder.h"
#include "tests/Packages/CorvaneServices/ServiceClientFixture.h"

#include <fstream>

using namespace Corvane::Services;
using Corvane::Core::VariantMap;

namespace {

class BatchedLogServiceTest : public Corvane::Testing::ServiceClientFixture
{
protected:
    /// A service as the registration builds it, on this test's folder; each call is a fresh start of the app.
    std::shared_ptr<BatchedLogService> Start(std::shared_ptr<Corvane::Core::PreferencesBase> prefs = nullptr,
                                             int maxBatchSize = 2000)
    {
        const auto settings =
            std::make_shared<Corvane::Core::BatcherSettings>(10000, 16, maxBatchSize, 5.0f, 3, false, -1);
        _queues.clear();
        const auto storage = [&](const char* folder) {
            _queues.push_back(New<Corvane::Core::SingleThreadDispatcher>(INT_MAX));
            return New<FileJobStorage<LogEntry>>(_dispatcher, "logCalls", (_folder.Path() / folder).string(),
                                                 "LogCalls", settings, New<LogJobSerializer>(), _queues.back());
        };
        auto queue = storage("queuedCalls");
        auto direct = New<LogService>(_client, _client->Settings(), New<Corvane::Core::DeviceInfoDefault>(),
                                      New<EncoderHttpUtility>(), queue);
        return New<BatchedLogService>(direct, _heartBeat, settings, std::make_shared<PerformanceBatchLogSettings>(),
                                      storage("logCalls"), queue, std::move(prefs));
    }

    /// Lets the storages' I/O finish and delivers what they handed to the main thread, twice over, since a
    /// hand-over may store again.
    void Settle()
    {
        for (int round = 0; round < 2; ++round) {
            for (const auto& queue : _queues)
                queue->WaitToFinish();
            Step(2);
        }
    }

    std::size_t LinesIn(const char* folder)
    {
        Settle();
        std::size_t lines = 0;
        if (!std::filesystem::exists(_folder.Path() / folder / "logCalls"))
            return 0;
        for (const auto& file : std::filesystem::directory_iterator(_folder.Path() / folder / "logCalls")) {
            std::ifstream in(file.path());
            for (std::string line; std::getline(in, line);)
                ++lines;
        }
        return lines;
    }

    TemporaryFolder _folder;
    std::vector<std::shared_ptr<Corvane::Core::SingleThreadDispatcher>> _queues;
    std::shared_ptr<Corvane::Core::ManualHeartBeat> _heartBeat = New<Corvane::Core::ManualHeartBeat>();
};

TEST_F(BatchedLogServiceTest, EntriesLoggedBeforeSignInSurviveARestartAndGoOutAfterSignIn)
{
    {
        auto service = Start();
        Settle();
        static_cast<void>(service->Log("error", VariantMap{{"message", "offline, with a comma"}}));
        static_cast<void>(service->Log("warn", VariantMap{{"n", 2}}));
        Settle();
        service->Flush();
        Settle();
        EXPECT_EQ(LinesIn("queuedCalls"), 2U);
        EXPECT_EQ(LinesIn("logCalls"), 0U);
        // The app is killed here: nothing is disposed.
    }
    EXPECT_TRUE(_web->Requests.empty());

    auto restarted = Start();
    EXPECT_EQ(LinesIn("logCalls"), 2U);
    SignIn();
    restarted->Flush();
    ASSERT_EQ(_web->Requests.size(), 1U);
    EXPECT_EQ(_web->Last().Url(), "https://api.example/log/v1/app/app-7/levels");
    const VariantMap body = LastBody();
    const auto* data = body.Find("data")->AsList();
    ASSERT_EQ(data->size(), 2U);
    EXPECT_EQ(*(*data)[0].AsDictionary()->Find("message")->AsString(), "offline, with a comma");
    _web->Last().Reply(200, R"({"data":[{"status_code":0},{"status_code":0}]})");
    EXPECT_EQ(LinesIn("logCalls"), 0U);
    EXPECT_EQ(LinesIn("queuedCalls"), 0U);
}

TEST_F(BatchedLogServiceTest, ARefusedBatchIsRetriedAndKeepsItsBackup)
{
    SignIn();
    auto service = Start();
    Settle();
    std::vector<LogEntryDroppedCause> drops;
    service->OnCallDropped.AddForEventLifetime([&](const LogEntryDroppedEventArgs& e) { drops.push_back(e.Cause); });
    static_cast<void>(service->Log("error", VariantMap{{"a", 1}}));
    service->Flush();
    _web->Last().Reply(500, "{}");
    Settle();
    EXPECT_EQ(LinesIn("logCalls"), 1U);
    for (int attempt = 0; attempt < 3; ++attempt) {
        service->Flush();
        _web->Last().Reply(500, "{}");
    }
    EXPECT_EQ(drops, std::vector{LogEntryDroppedCause::MaxRetriesReached});
    Settle();
    EXPECT_EQ(LinesIn("logCalls"), 1U);
}

TEST_F(BatchedLogServiceTest, BatchModifiersGoWithTheNextBatchAndOnlyARefusedEntryKeepsItsBackup)
{
    SignIn();
    const auto prefs = New<Corvane::Core::InMemoryPreferences>();
    prefs->SetString(BatchedLogService::BatchModifiersPreferencesKey, "[1]");
    auto service = Start(prefs);
    Settle();
    std::vector<LogEntryDroppedCause> drops;
    service->OnCallDropped.AddForEventLifetime([&](const LogEntryDroppedEventArgs& e) { drops.push_back(e.Cause); });

    static_cast<void>(service->Log({LogEntry("error", VariantMap{{"n", 1}})}, VariantMap{{"a", 1}}));
    static_cast<void>(service->Log({LogEntry("error", VariantMap{{"n", 2}})}, VariantMap{{"b", 2}, {"a", 3}}));
    static_cast<void>(service->Log({LogEntry("warn", VariantMap{{"n", 3}})}, std::nullopt));
    EXPECT_EQ(prefs->GetString(BatchedLogService::BatchModifiersPreferencesKey, ""), R"({"a":3,"b":2})");
    service->Flush();
    ASSERT_EQ(_web->Requests.size(), 1U);
    const VariantMap first = LastBody();
    ASSERT_TRUE(first.Find("modifiers"));
    EXPECT_EQ(*first.Find("modifiers")->AsDictionary(), (VariantMap{{"a", 3}, {"b", 2}}));
    _web->Last().Reply(200, R"({"data":[{"status_code":0},{"status_code":3,"error_data":"bad"},{"status_code":0}]})");
    EXPECT_EQ(LinesIn("logCalls"), 1U);

    // The refused entry is not retried in this run; the next batch carries no modifiers.
    static_cast<void>(service->Log("error", VariantMap{{"n", 4}}));
    service->Flush();
    ASSERT_EQ(_web->Requests.size(), 2U);
    const VariantMap second = LastBody();
    EXPECT_FALSE(second.Find("modifiers"));
    EXPECT_EQ(second.Find("data")->AsList()->size(), 1U);
    _web->Last().Reply(200, R"({"data":[{"status_code":0}]})");
    EXPECT_EQ(LinesIn("logCalls"), 1U);
    EXPECT_TRUE(drops.empty());
}

TEST_F(BatchedLogServiceTest, EntriesThatDidNotFitTheBatchKeepTheirBackupWhenItsFileIsDeleted)
{
    SignIn();
    auto service = Start(nullptr, 2);
    Settle();
    for (int n = 0; n < 3; ++n)
        static_cast<void>(service->Log("error", VariantMap{{"n", n}}));
    service->Flush();
    ASSERT_EQ(_web->Requests.size(), 2U);
    _web->Requests[0]->Reply(200, R"({"data":[{"status_code":0},{"status_code":0}]})");
    // Killed here, the app would send the third entry, still in flight, at its next start.
    EXPECT_EQ(LinesIn("logCalls"), 1U);
    _web->Requests[1]->Reply(200, R"({"data":[{"status_code":0}]})");

    static_cast<void>(service->Log("error", VariantMap{{"n", 3}}));
    service->Flush();
    ASSERT_EQ(_web->Requests.size(), 3U);
    _web->Last().Reply(200, R"({"data":[{"status_code":0}]})");
    EXPECT_EQ(LinesIn("logCalls"), 0U);
}

} // namespace
