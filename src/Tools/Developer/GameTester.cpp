/*
 * Holds the state behind the developer overlay and turns its buttons into calls on game services.
 * Reports go through the feedback model and a queued event; typed messages enter the socket
 * service as received ones. The Initialize that takes a locator wraps these services in two
 * functions and passes them to the other Initialize, so the rest of the class needs no locator.
 * Opening, closing and adding a panel raise OnChanged, on which a listener reads the state afresh.
 * Before Initialize, sending and injecting do nothing.
 */
#include "Tools/Developer/GameTester.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/ISocketService.h"
#include "Core/Remote/QuadrelTransportClient.h"
#include "Core/Remote/SocketService.h"
#include "Core/Service/Feedback/FeedbackEvent.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Async.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"
#include "Runtime/Strings.h"
#include "Tools/Developer/DebugOptionsAds.h"
#include "Tools/Developer/DebugOptionsConnection.h"
#include "Tools/Developer/DebugOptionsEnvironment.h"
#include "Tools/Developer/DebugOptionsFeedback.h"
#include "Tools/Developer/DebugOptionsPrefs.h"

#include <sstream>

namespace Quadrel::Tools {

using namespace Quadrel::Core;

namespace {

/// The text of the report that the panel's anonymous feedback sends.
constexpr const char* AnonymousFeedbackText = "A report sent from the developer panel before sign-in.";

} // namespace

GameTester::GameTester() = default;
GameTester::~GameTester() = default;

void GameTester::Initialize(const std::shared_ptr<Locator>& locator)
{
    // Holds the locator by Handle, so the stored function does not own it. Once the locator is
    // gone the result is null, and Send stops there.
    FeedbackMaker makeFeedback = [keep = Handle<Locator>(locator)](bool signedIn) -> std::shared_ptr<QueueableEvent<>> {
        const auto live = keep.Lock();
        return live ? New<FeedbackEvent>(*live, signedIn, false) : nullptr;
    };
    MessageSink deliver = [socket = Handle<ISocketService>(locator->Get<ISocketService>())](std::string text) {
        // The message takes the path of one the game server sent.
        if (const auto service = As<SocketService>(socket.Lock()))
            service->OnMessageReceived(QuadrelMessageEventArgs{.Message = std::move(text)});
    };
    // The services are in place before the panels are added, as two of the panels are given this
    // tester itself.
    Initialize(locator->Get<FeedbackModel>(), locator->Get<UserModel>(), std::move(makeFeedback), std::move(deliver));
    AddContainer(New<DebugOptionsConnection>(*locator));
    AddContainer(New<DebugOptionsEnvironment>(*locator));
    AddContainer(New<DebugOptionsPrefs>(*locator));
    AddContainer(New<DebugOptionsFeedback>(*locator, *this));
    AddContainer(New<DebugOptionsAds>(*this));
}

void GameTester::Initialize(std::shared_ptr<FeedbackModel> feedback, std::shared_ptr<UserModel> user,
                            FeedbackMaker makeFeedback, MessageSink deliver)
{
    _feedback = std::move(feedback);
    _user = std::move(user);
    _makeFeedback = std::move(makeFeedback);
    _deliver = std::move(deliver);
    // The build label is on from here until the delay of five seconds ends; the event then tells
    // the overlay to hide it.
    _isTesterInfoActive = true;
    Runtime::Delay(BuildLabel).Callback(Weak(this, [this](const Task<>&) {
        _isTesterInfoActive = false;
        OnChanged.Raise();
    }));
}

void GameTester::AddContainer(std::shared_ptr<IDebugOptionContainer> container)
{
    if (container)
        _containers.push_back(std::move(container));
    OnChanged.Raise();
}

// The order is fixed: the overlay reads entry 0 as the environment and entry 1 as the version.
std::vector<std::string> GameTester::BuildInfo() const
{
    return {"Environment : " + std::string(EnumName(Core::BuildInfo::Environment)),
            Runtime::Format("Build Version : {0} ({1})", Core::BuildInfo::Version(), Core::BuildInfo::BuildNumber())};
}

// Flips the state, so a second press closes the panel again.
void GameTester::Open()
{
    _active = !_active;
    OnChanged.Raise();
}

void GameTester::OpenFeedback()
{
    _isFeedbackOnly = true;
    Open();
}

void GameTester::Close()
{
    _isFeedbackOnly = false;
    _active = false;
    OnChanged.Raise();
}

bool GameTester::SendFeedback(const std::string& message)
{
    if (!_feedback)
        return false;
    // A missing user model counts as not signed in, like a user without an id.
    const bool signedIn = _user && _user->UserId.has_value();
    _feedback->Origin = signedIn ? "tester" : "prelogin";
    // A text the model refuses is not sent: what it held before would go instead.
    if (!_feedback->SetEmailAndMessage(PlaceholderEmail, message, false)) {
        Logger::Warn("[GameTester]::SendFeedback the text was refused and nothing was sent");
        return false;
    }
    Send(signedIn);
    return true;
}

void GameTester::SendAnonymousFeedback()
{
    if (!_feedback)
        return;
    _feedback->Origin = "prelogin";
    if (_feedback->SetEmailAndMessage(PlaceholderEmail, AnonymousFeedbackText, false))
        Send(false);
}

void GameTester::Send(bool signedIn)
{
    const std::shared_ptr<QueueableEvent<>> event = _makeFeedback ? _makeFeedback(signedIn) : nullptr;
    if (!event)
        return;
    // Kept until it reports, since nothing else holds it.
    _sending.push_back(event);
    // Subscribed before Execute, so an event that completes inside that call is still removed. The
    // callback holds the event by Handle, since a strong pointer there would make the event own
    // itself.
    event->OnCompleted.AddForEventLifetime(this, [this, sent = Handle<QueueableEvent<>>(event)] {
        std::erase_if(_sending, [&](const auto& held) { return held == sent.Lock(); });
    });
    event->Execute();
}

void GameTester::InjectSingleMessage(const std::string& text)
{
    if (_deliver && !text.empty())
        _deliver(text);
}

Task<> GameTester::InjectMessageScript(std::string script)
{
    // Keeps the tester alive across the waits, as the overlay does not hold on to the task.
    const auto pin = Self(this);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            continue;
        // "250 hello" waits 250 ms and then delivers "hello"; later spaces stay in the message. A
        // bare "250" only waits, because InjectSingleMessage drops an empty text. Waits add up:
        // "100 a" followed by "200 b" delivers b about 300 ms after the start.
        const std::size_t space = line.find(' ');
        const std::string first = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        const std::optional<std::int64_t> wait = ParseInt64(first);
        if (wait && *wait > 0)
            co_await Runtime::Delay(TimeSpan::FromMilliseconds(static_cast<double>(*wait)));
        InjectSingleMessage(rest);
    }
}

} // namespace Quadrel::Tools
