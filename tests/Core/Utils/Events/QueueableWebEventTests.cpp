/*
 * Runs a QueueableWebEvent through one call against a fake service and a fake loading overlay, all
 * writing to one shared journal, so a test can compare the order of the steps as a single list.
 * Execute shows the overlay if there is one, builds the request and passes it to SendRequest,
 * which parks the callbacks. The test then answers with Succeed or Fail, which leads into the
 * event's own handler and from there to its outcome.
 */
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace {

/// A web service that keeps the callbacks of each call until the test answers.
class FakeWebService : public virtual Runtime::Object
{
public:
    struct Request
    {
        std::string Path;
    };
    using Error = ErrorPtr;

    explicit FakeWebService(std::vector<std::string>& journal) : Journal(journal) {}

    template <class TResponse>
    void SendRequest(Request request, std::function<void(TResponse)> onSuccess, std::function<void(Error)> onFailure)
    {
        Journal.push_back("send " + request.Path);
        // The lambda hides TResponse, so the member can have one fixed type whatever the event
        // expects; for BalanceEvent the text "1200" arrives as the int 1200. A second request
        // would overwrite the callbacks of the first.
        _succeed = [onSuccess](const std::string& body) { onSuccess(std::stoi(body)); };
        _fail = std::move(onFailure);
    }

    /// Answers the pending call and, as the real service does, lets go of its callbacks.
    void Succeed(const std::string& body)
    {
        _fail = nullptr;
        // The member is emptied before the callback runs, so a request sent from inside the
        // callback keeps its own callbacks, and the old ones are destroyed when this statement
        // ends.
        std::exchange(_succeed, nullptr)(body);
    }

    void Fail(Error error)
    {
        _succeed = nullptr;
        std::exchange(_fail, nullptr)(std::move(error));
    }

    std::vector<std::string>& Journal;

private:
    std::function<void(const std::string&)> _succeed;
    std::function<void(Error)> _fail;
};

class FakeLoading final : public ILoadingController
{
public:
    explicit FakeLoading(std::vector<std::string>& journal) : _journal(journal) {}
    void Show() override { _journal.push_back("show"); }
    void Hide() override { _journal.push_back("hide"); }
    bool IsActive() const override { return false; }
    void ShowWithTimeout(int timeoutSeconds, std::function<void()> onDismissed) override
    {
        // A callback would change the entry to "show 15 with callback", so the plain "show 15"
        // expected below also shows that none was passed.
        _journal.push_back("show " + std::to_string(timeoutSeconds) + (onDismissed ? " with callback" : ""));
    }

private:
    std::vector<std::string>& _journal;
};

class BalanceEvent final : public QueueableWebEvent<int, FakeWebService>
{
public:
    BalanceEvent(std::shared_ptr<FakeWebService> service, std::shared_ptr<ILoadingController> loading,
                 std::vector<std::string>& journal) :
        QueueableWebEvent(std::move(service), std::move(loading)), _journal(journal)
    {}

protected:
    Request GenerateRequest() override
    {
        _journal.push_back("build");
        return {"balance"};
    }
    void OnWebRequestSuccess(int chips) override
    {
        _journal.push_back("chips " + std::to_string(chips));
        OnEventSucceeded();
    }
    void OnWebRequestFailure(ErrorPtr error) override
    {
        _journal.push_back("failed " + error->ErrorMessage());
        OnEventFailed(error);
    }

private:
    std::vector<std::string>& _journal;
};

class QueueableWebEventTest : public testing::Test
{
protected:
    // Declared before the service, which is constructed with a reference to it.
    std::vector<std::string> _journal;
    std::shared_ptr<FakeWebService> _service = Runtime::New<FakeWebService>(_journal);
};

TEST_F(QueueableWebEventTest, CoversTheCallWithTheOverlayFromBeforeTheRequestToAfterTheHandler)
{
    const auto event = Runtime::New<BalanceEvent>(_service, Runtime::New<FakeLoading>(_journal), _journal);
    bool succeeded = false;
    event->OnSucceeded.AddForEventLifetime([&] { succeeded = true; });
    event->Execute();
    EXPECT_THAT(_journal, ElementsAre("show 15", "build", "send balance"));
    _service->Succeed("1200");
    EXPECT_TRUE(succeeded);
    EXPECT_THAT(_journal, ElementsAre("show 15", "build", "send balance", "chips 1200", "hide"));
}

TEST_F(QueueableWebEventTest, AFailureWithoutAnOverlayGoesStraightToTheHandler)
{
    std::weak_ptr<BalanceEvent> watch;
    {
        const auto event = Runtime::New<BalanceEvent>(_service, nullptr, _journal);
        watch = event;
        event->Execute();
    }
    // Nobody but the pending call holds the event.
    ASSERT_FALSE(watch.expired());
    // Answering drops both stored callbacks and with them the last owner, so the weak pointer has
    // expired once this returns.
    _service->Fail(std::make_shared<Error>(ErrorType::RestError, "no_internet_connection"));
    EXPECT_THAT(_journal, ElementsAre("build", "send balance", "failed no_internet_connection"));
    EXPECT_TRUE(watch.expired());
}

} // namespace
