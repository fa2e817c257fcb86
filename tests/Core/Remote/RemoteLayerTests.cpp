/*
 * Tests the message layer by itself, between a fake socket service and a fake interface lock that
 * write down what they are told. Receive plays the socket service handing over a message;
 * OnServiceConnected and OnServiceDisconnected are called by hand to move the connection state.
 * The layer starts out disconnected, so a test that needs a connection announces one first.
 * Results are read from four lists: applied tokens, raised events, socket calls and lock calls.
 */
#include "Core/Remote/Game/IResponseFactory.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/Request/GameRequest.h"
#include "Core/Remote/ISocketListener.h"
#include "Core/Service/NetworkUILocker/INetworkUILocker.h"
#include "RemoteFixtures.h"
#include "Support/FakeCrashReporter.h"
#include "Support/MessageText.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

class FakeSocketService final : public ISocketService
{
public:
    // Reports success without telling the layer, so connecting in these tests means calling
    // OnServiceConnected.
    Task<bool> Connect(std::vector<GameServer>) override { return Task<bool>::FromResult(true); }
    void Disconnect() override { Log.push_back("disconnect"); }
    void ForceReconnect() override { Log.push_back("force"); }
    void Send(const GameRequest& request) override { Log.push_back(request.ToString()); }
    void SetRemoteLayerListener(std::shared_ptr<ISocketListener>) override {}
    void AddResponseFactory(std::shared_ptr<IResponseFactory>) override {}
    void RemoveResponseFactory(const IResponseFactory*) override {}

    std::vector<std::string> Log;
};

/// What the lock logs for a request or a response of message `id`.
std::string Logged(std::string_view what, int id)
{
    return std::string(what) + " " + std::to_string(id);
}

class FakeLocker final : public INetworkUILocker
{
public:
    void SetRequest(int id) override { Log.push_back(Logged("request", id)); }
    void SetResponse(int id) override { Log.push_back(Logged("response", id)); }
    void ForceClose() override { Log.push_back("close"); }

    // Requests, responses and closes share one list, so the tests can check their order as well.
    std::vector<std::string> Log;
};

class RemoteLayerTest : public LoopTest
{
protected:
    RemoteLayerTest()
    {
        Layer->OnConnected().AddForEventLifetime([this] { Events.push_back("connected"); });
        Layer->OnDisconnected().AddForEventLifetime([this] { Events.push_back("disconnected"); });
        Layer->OnConnectionFailed().AddForEventLifetime([this] { Events.push_back("failed"); });
        Layer->OnSlowConnection().AddForEventLifetime([this] { Events.push_back("slow"); });
    }

    /// The message as the socket service hands it over, with one handler object per id as a factory keeps it.
    void Receive(int id, int token = 0)
    {
        std::shared_ptr<IResponseCommand>& handler = Handlers[id];
        // The lookup leaves a null entry the first time, filled here through the reference. Later
        // messages with the id then reach the same object, which is how a Before set through
        // Handler takes effect. Ids other than Ping, Legal included, get the recording command.
        if (!handler)
            handler = id == MessageId::Ping ? std::shared_ptr<IResponseCommand>(New<PingResponseCommand>(nullptr))
                                            : New<RecordingThrowCommand>(Applied);
        Layer->OnResponseReceived(handler, id,
                                  R"({"command":)" + std::to_string(id) + R"(,"token":)" + std::to_string(token) + "}");
    }

    // The id must have been received before, or at() throws. It must not be Ping, whose handler is
    // of another type that this unchecked cast would misread.
    RecordingThrowCommand& Handler(int id) { return static_cast<RecordingThrowCommand&>(*Handlers.at(id)); }

    std::shared_ptr<FakeSocketService> Socket = New<FakeSocketService>();
    std::shared_ptr<FakeLocker> Locker = New<FakeLocker>();
    std::shared_ptr<FakeCrashReporter> Crashes = New<FakeCrashReporter>();
    // Declared after Socket and Locker because members are initialised in that order and the layer
    // is given both. The null is the crash reporter, which one test supplies by building its own
    // layer.
    std::shared_ptr<RemoteLayer> Layer = New<RemoteLayer>(Socket, New<TweenTimingManager>(), nullptr, Locker);
    std::map<int, std::shared_ptr<IResponseCommand>> Handlers;
    std::shared_ptr<std::vector<int>> Applied = std::make_shared<std::vector<int>>();
    std::vector<std::string> Events;
};

TEST_F(RemoteLayerTest, WhilePausedOnlyTheLegalMessagePassesAndTheRestReplaysInOrder)
{
    Layer->OnServiceConnected();
    Layer->Pause();
    Receive(MessageId::DrawTile, 1);
    Receive(MessageId::Legal, 2);
    Receive(MessageId::ThrowTile, 3);
    EXPECT_THAT(*Applied, ElementsAre(2));
    // The lock hears of a response when it is applied, not when it arrives: the two held messages
    // reach it only after Resume.
    EXPECT_THAT(Locker->Log, ElementsAre(Logged("response", MessageId::Legal)));
    Layer->Resume();
    EXPECT_THAT(*Applied, ElementsAre(2, 1, 3));
    EXPECT_THAT(Locker->Log, ElementsAre(Logged("response", MessageId::Legal), Logged("response", MessageId::DrawTile),
                                         Logged("response", MessageId::ThrowTile)));
}

TEST_F(RemoteLayerTest, ResetDropsWhatWasHeld)
{
    Layer->OnServiceConnected();
    Layer->Pause();
    Receive(MessageId::DrawTile, 1);
    Layer->Reset();
    Layer->Resume();
    EXPECT_TRUE(Applied->empty());
}

TEST_F(RemoteLayerTest, AFloodWhilePausedDropsWhatWasHeldAndTheConnection)
{
    Layer->OnServiceConnected();
    Layer->Pause();
    for (std::size_t token = 0; token < RemoteLayer::MaxHeldMessages; ++token)
        Receive(MessageId::DrawTile, static_cast<int>(token));
    EXPECT_TRUE(Socket->Log.empty()) << "up to the limit everything is held";
    // One message past the limit. The layer drops everything held, this message included, and
    // forces a reconnection, so neither the earlier tokens nor -1 appear in Applied below.
    Receive(MessageId::DrawTile, -1);
    EXPECT_THAT(Socket->Log, ElementsAre("force"));
    // What comes after the drop is held afresh, and replayed as ever.
    Receive(MessageId::ThrowTile, 7);
    Layer->Resume();
    EXPECT_THAT(*Applied, ElementsAre(7));

    // Bytes count as well as messages.
    Layer->Pause();
    // Each copy is half the byte limit plus its JSON text. The first is held, the second takes the
    // total over the limit and causes the drop, and the third is held afresh, so three copies add
    // exactly one "force".
    const std::string large(RemoteLayer::MaxHeldBytes / 2, ' ');
    for (int copy = 0; copy < 3; ++copy)
        Layer->OnResponseReceived(New<RecordingThrowCommand>(Applied), MessageId::DrawTile,
                                  MessageText(MessageId::DrawTile, R"({"token":9})") + large);
    EXPECT_THAT(Socket->Log, ElementsAre("force", "force"));
}

TEST_F(RemoteLayerTest, AReplayedHandlerThatPausesKeepsTheLaterMessagesHeldInOrder)
{
    Layer->OnServiceConnected();
    Layer->Pause();
    Receive(MessageId::DrawTile, 1);
    Receive(MessageId::ThrowTile, 2);
    Receive(MessageId::DrawTile, 3);
    Handler(MessageId::DrawTile).Before = [this](ThrowTileReply& reply) {
        // Tokens 1 and 3 share this handler; without the check, token 3 would pause the layer
        // again during the second Resume.
        if (reply.Token == 1)
            Layer->Pause();
    };
    Layer->Resume();
    // Pausing does not stop the handler that is running, so token 1 is still applied while 2 and 3
    // stay held.
    EXPECT_THAT(*Applied, ElementsAre(1));
    EXPECT_EQ(Layer->HeldCount(), 2U);
    Layer->Resume();
    EXPECT_THAT(*Applied, ElementsAre(1, 2, 3));
}

TEST_F(RemoteLayerTest, AHandlerThatPausesDefersItsListenersToTheResume)
{
    Layer->OnServiceConnected();
    std::vector<std::string> heard;
    Layer->RegisterForResponse<ThrowTileReply>(
        [&](ThrowTileReply& reply) { heard.push_back("first " + std::to_string(reply.Token)); });
    // Creates the handler that the next line looks up, and shows the listener being called at once
    // while the layer is not paused.
    Receive(MessageId::ThrowTile, 5);
    Handler(MessageId::ThrowTile).Before = [this](ThrowTileReply&) { Layer->Pause(); };
    Receive(MessageId::ThrowTile, 6);
    EXPECT_THAT(heard, ElementsAre("first 5"));
    // Registered after message 6 arrived but before the resume. It still hears 6, because the
    // deferred call goes to the listeners present at the resume.
    Layer->RegisterForResponse<ThrowTileReply>(
        [&](ThrowTileReply& reply) { heard.push_back("late " + std::to_string(reply.Token)); });
    Handler(MessageId::ThrowTile).Before = nullptr;
    Layer->Resume();
    EXPECT_THAT(heard, ElementsAre("first 5", "first 6", "late 6"));
}

TEST_F(RemoteLayerTest, AHeldListenerThatResetsTheLayerEndsTheResumeThere)
{
    // The reconnect flow resets the layer; a listener may start it while the resume is replaying.
    Layer->OnServiceConnected();
    std::vector<std::string> heard;
    Layer->RegisterForResponse<ThrowTileReply>([&](ThrowTileReply& reply) {
        heard.push_back("reset " + std::to_string(reply.Token));
        Layer->Reset();
    });
    Layer->RegisterForResponse<ThrowTileReply>(
        [&](ThrowTileReply& reply) { heard.push_back("second " + std::to_string(reply.Token)); });
    Receive(MessageId::ThrowTile, 5);
    // Message 5 was needed only to create the handler, so what it caused is forgotten.
    heard.clear();
    Handler(MessageId::ThrowTile).Before = [this](ThrowTileReply&) { Layer->Pause(); };
    // The handler pauses the layer while applying 6, so the listeners of 6 are deferred and
    // message 7 is held whole.
    Receive(MessageId::ThrowTile, 6);
    Receive(MessageId::ThrowTile, 7);
    Handler(MessageId::ThrowTile).Before = nullptr;
    Layer->Resume();
    // The reset inside the first listener cancels both the second listener's call for 6 and the
    // replay of 7.
    EXPECT_THAT(heard, ElementsAre("reset 6"));
    EXPECT_EQ(Layer->HeldCount(), 0U);
    EXPECT_FALSE(Layer->IsPaused());
}

TEST_F(RemoteLayerTest, AThrowingListenerDoesNotStopTheOthers)
{
    Layer->OnServiceConnected();
    int later = 0;
    // The throwing listener is registered first, so the counting one gets its turn after the
    // exception.
    Layer->RegisterForResponse<ThrowTileReply>([](ThrowTileReply&) { throw InvalidOperationException("listener"); });
    Layer->RegisterForResponse<ThrowTileReply>([&](ThrowTileReply&) { ++later; });
    Receive(MessageId::ThrowTile);
    EXPECT_EQ(later, 1);
}

TEST_F(RemoteLayerTest, AListenerEndsWithItsOwner)
{
    Layer->OnServiceConnected();
    int heard = 0;
    auto owner = New<Object>();
    // The owner goes in as a plain pointer, so the registration does not keep it alive. Once it is
    // gone the second message finds no listener, and the count stays at 1.
    Layer->RegisterForResponse<ThrowTileReply>([&](ThrowTileReply&) { ++heard; }, owner.get());
    Receive(MessageId::ThrowTile);
    owner.reset();
    Receive(MessageId::ThrowTile);
    EXPECT_EQ(heard, 1);
}

TEST_F(RemoteLayerTest, SendingWhileDisconnectedSendsNothingAndReportsTheDrop)
{
    Layer->Send(GameRequest::Builder(MessageId::JoinRoom).Build());
    EXPECT_TRUE(Socket->Log.empty());
    EXPECT_TRUE(Locker->Log.empty());
    EXPECT_THAT(Events, ElementsAre("disconnected"));
}

TEST_F(RemoteLayerTest, ALogOutDropsRepliesInFlightAndRaisesNoDisconnection)
{
    Layer->OnServiceConnected();
    // True marks a log-out: the lock is closed, a reply that still arrives is not applied, and the
    // drop that follows raises no event.
    Layer->Disconnect(true);
    Receive(MessageId::ThrowTile);
    Layer->OnServiceDisconnected();
    EXPECT_TRUE(Applied->empty());
    EXPECT_THAT(Socket->Log, ElementsAre("disconnect"));
    EXPECT_THAT(Events, ElementsAre("connected"));
    EXPECT_THAT(Locker->Log, ElementsAre("close"));
}

TEST_F(RemoteLayerTest, ALogOutWhileNotConnectedDoesNotHideTheNextRealDrop)
{
    Layer->Disconnect(true);
    // The log-out had no connection to end, so its silence must not last until this connection
    // drops.
    Layer->OnServiceConnected();
    Layer->OnServiceDisconnected();
    EXPECT_THAT(Events, ElementsAre("connected", "disconnected"));
}

TEST_F(RemoteLayerTest, AFailedConnectionIsReportedOnceWithACrashReport)
{
    Layer = New<RemoteLayer>(Socket, New<TweenTimingManager>(), Crashes, Locker);
    // The subscriptions made in the fixture's constructor belong to the layer just replaced, so
    // the new one needs its own.
    Layer->OnConnectionFailed().AddForEventLifetime([this] { Events.push_back("failed"); });
    Layer->OnDisconnected().AddForEventLifetime([this] { Events.push_back("disconnected"); });
    // A drop with no connection before it counts as a failed attempt and raises "failed" in place
    // of "disconnected".
    Layer->OnServiceDisconnected();
    EXPECT_THAT(Events, ElementsAre("failed"));
    EXPECT_EQ(Crashes->Reports.size(), 1U);
}

TEST_F(RemoteLayerTest, ResumingWhileDisconnectedReportsTheDrop)
{
    Layer->Resume();
    EXPECT_THAT(Events, ElementsAre("disconnected"));
}

TEST_F(RemoteLayerTest, ALatePingReplySignalsSlownessAtTheWatchAndAgainOnArrival)
{
    Layer->OnServiceConnected();
    Layer->OnPingSent(_clock->UtcNow());
    AdvanceSeconds(2);
    Receive(MessageId::Ping);
    // The reply came after 2 s and ended the watch, so 7 s after the ping there is still no
    // "slow".
    AdvanceSeconds(5);
    EXPECT_THAT(Events, ElementsAre("connected"));

    Layer->OnPingSent(_clock->UtcNow());
    AdvanceSeconds(6);
    // Nothing answered for 6 s, so the watch has already raised one "slow"; the late reply raises
    // the other.
    Receive(MessageId::Ping);
    EXPECT_THAT(Events, ElementsAre("connected", "slow", "slow"));
}

TEST_F(RemoteLayerTest, APingReplyThatAnswersNoPingIsIgnored)
{
    int answered = 0;
    Layer->OnPingResponseReceived().AddForEventLifetime([&] { ++answered; });
    Layer->OnServiceConnected();
    // Before any ping, and a second reply to one ping, however late.
    Receive(MessageId::Ping);
    Layer->OnPingSent(_clock->UtcNow());
    AdvanceSeconds(1);
    Receive(MessageId::Ping);
    AdvanceSeconds(8);
    // This comes 9 s after the ping, but the reply at 1 s already settled it, so it neither counts
    // as an answer nor signals slowness.
    Receive(MessageId::Ping);
    // A ping of the dropped connection is not answered on the next one.
    Layer->OnPingSent(_clock->UtcNow());
    // The drop also forgets the open ping. The reply on the new connection is ignored, and the 10
    // s wait below shows that the old watch no longer fires.
    Layer->OnServiceDisconnected();
    Layer->OnServiceConnected();
    AdvanceSeconds(1);
    Receive(MessageId::Ping);
    AdvanceSeconds(10);
    EXPECT_THAT(Events, ElementsAre("connected", "disconnected", "connected"));
    EXPECT_EQ(answered, 1);
}

TEST_F(RemoteLayerTest, OnlyRequestsSentWhileConnectedReachTheLock)
{
    Layer->OnServiceConnected();
    Layer->Send(GameRequest::Builder(MessageId::JoinRoom).Build());
    // False is an ordinary disconnect, which leaves the lock alone. The layer has not yet been
    // told of the drop, so the next request still goes to the socket service but no longer reaches
    // the lock.
    Layer->Disconnect(false);
    Layer->Send(GameRequest::Builder(MessageId::JoinGame).Build());
    EXPECT_THAT(Locker->Log, ElementsAre(Logged("request", MessageId::JoinRoom)));
    EXPECT_THAT(Socket->Log,
                ElementsAre(MessageText(MessageId::JoinRoom), "disconnect", MessageText(MessageId::JoinGame)));
}

} // namespace
