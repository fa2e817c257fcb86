/*
 * Checks how a queueing client holds requests back and when it hands them to the client it wraps.
 * A request goes on when the status is online and a slot is free; otherwise it waits until a slot
 * opens, the wait for a connection ends, or it is disposed. The wrapped client here only records
 * what it is asked to make, so a test ends each inner request itself and then looks at the task of
 * the outer one. The status has no flag to read and starts offline, so only SetIsOnline moves it.
 */
#include "Packages/CorvaneCore/Net/QueuedWebClient.h"
#include "Packages/CorvaneCore/Net/ReachabilityNetStatus.h"
#include "Packages/CorvaneCore/Net/WebRequestManual.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Support/LoopTest.h"

using namespace Corvane::Core;

namespace {

/// Makes manual requests and keeps them, so that a test decides when each one ends.
class ManualClient final : public WebClientBase
{
public:
    const RewriteHook& GetRewriteHook() const override { return _hook; }
    void SetRewriteHook(RewriteHook hook) override { _hook = std::move(hook); }
    bool HoldCompletion() const override { return false; }
    void SetHoldCompletion(bool) override {}
    std::shared_ptr<WebRequestBase> CreateRequest(std::string url, std::optional<WebHeaders>) override
    {
        // The headers are dropped, as these tests look only at the order and the fate of requests.
        return CreateRequest(WebMethod::Post, std::move(url), std::nullopt);
    }
    std::shared_ptr<WebRequestBase> CreateRequest(WebMethod method, std::string url,
                                                  std::optional<std::string> payload) override
    {
        // Keeps a share of each request, so that a test can still answer it after the queue has
        // let it go.
        return Made.emplace_back(New<WebRequestManual>(method, std::move(url), std::move(payload)));
    }
    void Dispose() override {}

    /// The requests that have been sent and not answered, oldest first.
    std::vector<std::shared_ptr<WebRequestManual>> Sent() const
    {
        std::vector<std::shared_ptr<WebRequestManual>> sent;
        // Progress stays 0 until a manual request has its outcome, which is how answered ones are
        // left out.
        for (const auto& request : Made)
            if (request->HasSent() && request->Progress() == 0)
                sent.push_back(request);
        return sent;
    }

    std::vector<std::shared_ptr<WebRequestManual>> Made;

private:
    RewriteHook _hook;
};

class QueuedWebClientTest : public LoopTest
{
protected:
    /// Requests that never got an answer are ended as their owners would end them.
    ~QueuedWebClientTest() override
    {
        _netStatus->SetIsOnline(true);
        // Made also holds requests that already have an outcome, so they are disposed a second
        // time over; that must do no harm.
        for (const auto& request : _wrapped->Made)
            request->Dispose();
    }

    std::shared_ptr<QueuedWebClient> MakeClient(NetSettings settings = NetSettings::Builder().Build())
    {
        // The default settings allow 10 requests at once and wait 5 seconds for a connection; the
        // tests below count on both.
        return New<QueuedWebClient>(_wrapped, _netStatus, settings, _dispatcher);
    }

    // Only for tasks that have completed with an error, since it reads the result and its error
    // info unchecked.
    static std::string MessageOf(const Task<WebResult>& task) { return task.Result().ErrorInfo()->Message(); }

    std::shared_ptr<NovumThreadDispatcher> _dispatcher = New<NovumThreadDispatcher>();
    std::shared_ptr<ReachabilityNetStatus> _netStatus =
        New<ReachabilityNetStatus>(nullptr, NetSettings::Builder().Build(), _dispatcher);
    std::shared_ptr<ManualClient> _wrapped = New<ManualClient>();
};

TEST_F(QueuedWebClientTest, RunsNoMoreRequestsAtOnceThanAllowed)
{
    _netStatus->SetIsOnline(true);
    const auto client = MakeClient();
    std::vector<Task<WebResult>> sent;
    // Of the 11 requests, 0 to 9 take the slots and number 10 has to wait.
    for (int index = 0; index < 11; ++index)
        sent.push_back(client->CreateRequest(WebMethod::Get, "https://x.test/" + std::to_string(index), {})->Send());
    EXPECT_EQ(_wrapped->Sent().size(), 10u);
    // The free slot is filled within this call, with no step of the loop: the answered request
    // leaves the list and number 10 joins it, so the size is 10 again.
    _wrapped->Sent().front()->SetSuccess(nullptr);
    ASSERT_TRUE(sent[0].IsCompleted());
    EXPECT_TRUE(sent[0].Result().IsSuccessful());
    EXPECT_EQ(sent[0].Result().Request()->Url(), "https://x.test/0");
    EXPECT_EQ(_wrapped->Sent().size(), 10u);
    EXPECT_EQ(_wrapped->Sent().back()->Url(), "https://x.test/10");
}

TEST_F(QueuedWebClientTest, RefusesRequestsBeyondAFullQueue)
{
    const auto client = MakeClient();
    std::vector<Task<WebResult>> sent;
    // The status is offline, so nothing leaves the queue: it is full after MaxRequestQueueSize
    // requests, and the one after that is refused at once, while the first goes on waiting.
    for (int index = 0; index < QueuedWebClient::MaxRequestQueueSize + 1; ++index)
        sent.push_back(client->CreateRequest(WebMethod::Get, "https://x.test/", {})->Send());
    EXPECT_FALSE(sent.front().IsCompleted());
    ASSERT_TRUE(sent.back().IsCompleted());
    EXPECT_EQ(MessageOf(sent.back()), "QueuedRequest is overflown");

    std::optional<bool> told;
    // A delayed action meets the same limit and is told of the failure before this call returns.
    // The optional tells a call with false from no call at all.
    client->QueueDelayedRequest([&](bool failure) { told = failure; });
    EXPECT_EQ(told, true);
}

TEST_F(QueuedWebClientTest, FailsAtOnceWhenOfflineWithoutAWait)
{
    const auto client =
        MakeClient(NetSettings::Builder().WebQueueWaitForInternetTimeoutTimeSpan(TimeSpan::Zero()).Build());
    const Task<WebResult> sent = client->CreateRequest(WebMethod::Get, "https://x.test/", {})->Send();
    ASSERT_TRUE(sent.IsCompleted());
    EXPECT_EQ(MessageOf(sent), "Purging all web requests: No Internet connection, failing immediately.");
    // The kind is not NoInternet; only the message names the connection as the cause.
    EXPECT_EQ(sent.Result().Kind(), WebError::UnknownError);
}

TEST_F(QueuedWebClientTest, WaitsForConnectivityForFiveSeconds)
{
    const auto client = MakeClient();
    const Task<WebResult> early = client->CreateRequest(WebMethod::Get, "https://x.test/early", {})->Send();
    // Within the wait of 5 seconds, so the connection comes in time and the request is passed on.
    AdvanceSeconds(4);
    _netStatus->SetIsOnline(true);
    Step();
    EXPECT_EQ(_wrapped->Sent().size(), 1u);

    // The early request has already left the queue, so going offline again must not purge it; the
    // last check of the test confirms this.
    _netStatus->SetIsOnline(false);
    const Task<WebResult> late = client->CreateRequest(WebMethod::Get, "https://x.test/late", {})->Send();
    std::optional<bool> delayed;
    client->QueueDelayedRequest([&](bool failure) { delayed = failure; });
    // 4.9 seconds are still inside the wait, and 0.2 more make 5.1, just past it. The request and
    // the delayed action are then purged together.
    AdvanceSeconds(4.9);
    EXPECT_FALSE(late.IsCompleted());
    AdvanceSeconds(0.2);
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_EQ(MessageOf(late), "Purging all web requests: No Internet connection after 00:00:05");
    EXPECT_EQ(delayed, true);
    EXPECT_FALSE(early.IsCompleted());
}

TEST_F(QueuedWebClientTest, CancelsARequestDisposedWhileItWaits)
{
    const auto client = MakeClient();
    const auto request = client->CreateRequest(WebMethod::Get, "https://x.test/", {});
    const Task<WebResult> sent = request->Send();
    // The request is still queued, so its task is completed here without the wrapped client being
    // asked to send it.
    request->Dispose();
    ASSERT_TRUE(sent.IsCompleted());
    EXPECT_EQ(sent.Result().Kind(), WebError::Canceled);
    _netStatus->SetIsOnline(true);
    // Gives the online queue a reason to run, so that a disposed request left in it would now be
    // sent and found.
    client->QueueDelayedRequest([](bool) {});
    EXPECT_TRUE(_wrapped->Sent().empty());
}

TEST_F(QueuedWebClientTest, ForwardsEventsOnceWithTheQueuedRequest)
{
    _netStatus->SetIsOnline(true);
    const auto client = MakeClient();
    std::vector<std::shared_ptr<WebRequestBase>> reported;
    client->OnError.AddForEventLifetime(
        [&](const WebRequestEventArgs& args) { reported.push_back(args.Result->Request()); });
    const auto request = client->CreateRequest(WebMethod::Get, "https://x.test/", {});
    const Task<WebResult> sent = request->Send();
    // The first argument comes back as the retryable mark of the outer result, along with the
    // kind.
    _wrapped->Sent().front()->SetError(true, WebError::Timeout, "slow");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported.front(), request);
    EXPECT_EQ(sent.Result().Kind(), WebError::Timeout);
    EXPECT_TRUE(sent.Result().IsRetryable());
}

TEST_F(QueuedWebClientTest, DisposingPurgesTheQueue)
{
    const auto client = MakeClient();
    const Task<WebResult> sent = client->CreateRequest(WebMethod::Get, "https://x.test/", {})->Send();
    client->Dispose();
    EXPECT_EQ(MessageOf(sent), "Purging all web requests: The QueuedWebClient is being disposed.");
    // A disposed client makes no more requests and returns null, so callers that may outlive it
    // have to check.
    EXPECT_EQ(client->CreateRequest(WebMethod::Get, "https://x.test/", {}), nullptr);
}

} // namespace
