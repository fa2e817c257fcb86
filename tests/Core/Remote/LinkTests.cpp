/*
 * Drives the whole client link against a fake server: bytes are cut into frames, frames become
 * replies for the handlers, and requests go out framed. The clock is moved by hand, so pings, the
 * drop after silence, connect limits and time in the background are checked to fractions of a
 * second. Tests read the outcome from shared fixture state: the tokens applied, the list of
 * connection events, and the clients made, of which Server() is the newest. Since input is queued,
 * a Step or AdvanceSeconds has to come before most checks.
 */
#include "Core/Fakes/LoggedDuring.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/Request/GameRequest.h"
#include "RemoteFixtures.h"
#include "Support/MessageText.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::string PingText = MessageText(MessageId::Ping);

// The body is handed over unfinished and closed after the number, so this relies on MessageText
// leaving the end of its text as it is.
std::string Throw(int token)
{
    return MessageText(MessageId::ThrowTile, R"({"token":)") + std::to_string(token) + "}";
}

TEST_F(LinkTest, AFrameSplitAtAnyByteArrivesWholeAndInOrder)
{
    ConnectTo();
    // A multi-byte character in the middle, so that some cuts fall inside it.
    const std::string first = MessageText(MessageId::ThrowTile, R"({"token":7,"name":"Çağla"})");
    const std::string stream = Frame(first) + Frame(Throw(8));
    // The cuts run from after the first byte to just before the final zero byte. Each round
    // delivers both messages once, which gives the 2 * (size - 1) tokens expected below, and a
    // byte left over from one round would spoil the next.
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        Server().Receive(stream.substr(0, cut));
        Server().Receive(stream.substr(cut));
        Step();
    }
    ASSERT_EQ(Applied->size(), 2 * (stream.size() - 1));
    for (std::size_t index = 0; index < Applied->size(); index += 2) {
        EXPECT_EQ((*Applied)[index], 7);
        EXPECT_EQ((*Applied)[index + 1], 8);
    }
}

TEST_F(LinkTest, AByteThatIsNotUtf8CostsOneCharacterNotTheMessage)
{
    RawParser parser(16);
    // The explicit length 9 is needed because the text contains zero bytes, at which a plain C
    // string would end. Each bad byte becomes its own replacement character: one for ff, and two
    // for e2 82, a three-byte character cut short by the end of the frame.
    EXPECT_THAT(parser.ParseData(std::string("A\xff\xe2\x82\0B\xc3\xa7\0", 9)),
                ElementsAre("A\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd", "B\xc3\xa7"));

    ConnectTo();
    Server().Receive(
        Frame(std::string(MessageText(MessageId::ThrowTile, R"({"token":7,"name":"Ay)")) + "\xfe\xfe" + R"("})"));
    Step();
    EXPECT_THAT(*Applied, ElementsAre(7));
}

TEST_F(LinkTest, ManyFramesInOneChunkArriveInOrderAndEmptyFramesAreSkipped)
{
    ConnectTo();
    // The chunk opens with an empty frame, and another follows each token divisible by 3, so 18
    // empty frames lie among the 50 real ones.
    std::string chunk(1, '\0');
    for (int token = 0; token < 50; ++token)
        chunk += Frame(Throw(token)) + std::string(token % 3 == 0 ? 1 : 0, '\0');
    Server().Receive(chunk);
    Step();
    ASSERT_EQ(Applied->size(), 50U);
    for (int token = 0; token < 50; ++token)
        EXPECT_EQ((*Applied)[static_cast<std::size_t>(token)], token);
}

TEST_F(LinkTest, AHalfFrameIsForgottenWhenTheNextConnectionBegins)
{
    ConnectTo();
    // No zero byte ends this text, so it stays in the buffer. If it survived the disconnect, it
    // would be joined to the front of the next message and make that unreadable.
    Server().Receive(MessageText(MessageId::ThrowTile, R"({"tok)"));
    Step();
    Layer->Disconnect(false);
    Step();
    ConnectTo();
    Server().Receive(Frame(Throw(9)));
    Step();
    EXPECT_THAT(*Applied, ElementsAre(9));
}

TEST_F(LinkTest, AFrameTooLargeForAnyMessageDropsTheConnectionAsALostOneAndTheLogSaysSo)
{
    ConnectTo();
    Server().Receive(Frame(Throw(1)));
    const std::string lines = LoggedDuring([&] {
        const std::string megabyte(std::size_t{1} << 20, 'x');
        // The loop starts at 0 and includes the limit, so it sends one megabyte more than the
        // limit holds whole ones: the total is above MaxFrameSize whatever its value.
        for (std::size_t sent = 0; sent <= RawParser::MaxFrameSize; sent += megabyte.size())
            Server().Receive(megabyte);
        Server().Receive(Frame(Throw(2)));
        Step();
    });
    // Still one client: the drop did not start a new connection by itself.
    ASSERT_EQ(Tcp->Clients.size(), 1U);
    EXPECT_TRUE(Server().IsClosed);
    EXPECT_THAT(*Applied, ElementsAre(1)) << "nothing of the oversized frame's connection is read after it";

    // The game's settings make no attempt of the link's own: the drop reaches the screens as any lost connection
    // does, and their question to the player makes the connection again. The log claims no attempt of its own.
    EXPECT_THAT(Events, ElementsAre("connected", "disconnected"));
    EXPECT_THAT(lines, HasSubstr("the connection is dropped as a lost one")) << lines;
    EXPECT_THAT(lines, HasSubstr("Cannot establish connection with server in 0 attempts.")) << lines;
    EXPECT_THAT(lines, Not(HasSubstr("made again"))) << lines;

    ConnectTo();
    ASSERT_EQ(Tcp->Clients.size(), 2U);
    Server().Receive(Frame(Throw(3)));
    Step();
    EXPECT_THAT(*Applied, ElementsAre(1, 3)) << "the next connection reads afresh";
}

/// The memory that the process holds now, and the most it has held, in MiB.
std::pair<long, long> ResidentMiB()
{
    // The kernel gives these values in kB after a six-character label; stol skips the blanks and
    // stops at the unit, so a line "VmRSS:   204800 kB" yields 200. If the file cannot be opened,
    // both results stay 0.
    std::ifstream status("/proc/self/status");
    long now = 0;
    long peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            now = std::stol(line.substr(6)) / 1024;
        else if (line.starts_with("VmHWM:"))
            peak = std::stol(line.substr(6)) / 1024;
    }
    return {now, peak};
}

TEST_F(LinkTest, AFloodOfAHostileServerLeavesTheClientsMemoryAsItWas)
{
    const auto [before, peakBefore] = ResidentMiB();
    ConnectTo();
    // A frame of 256 MiB, as one read after another delivers it.
    const std::string megabyte(std::size_t{1} << 20, 'x');
    for (int read = 0; read < 256; ++read)
        Client->ReceiveChunk(megabyte);
    // Nothing in the 256 reads ended the frame, so the link has to give up on size alone.
    Step();
    EXPECT_TRUE(Server().IsClosed);

    // Then, on the next connection, far more messages than a paused layer may hold.
    ConnectTo();
    Layer->Pause();
    std::string burst;
    for (int token = 0; token < 1000; ++token)
        burst += Frame(Throw(token));
    // That makes 100,000 messages, none of which can be handed on while the layer is paused. The
    // layer answers by closing the connection rather than by letting the queue grow.
    for (int read = 0; read < 100; ++read)
        Client->ReceiveChunk(burst);
    Step();
    EXPECT_TRUE(Server().IsClosed);
    Layer->Resume();
    Step();

    const auto [after, peak] = ResidentMiB();
    std::printf("resident %ld MiB before, %ld MiB after the flood; peak %ld MiB (%ld before)\n", before, after, peak,
                peakBefore);
    // Whatever the process held before (other tests run in it too), the flood leaves it about where it was; the
    // margin is the sanitizer's quarantine of freed memory. A client that kept the frame would hold 256 MiB more.
    EXPECT_LT(after, before + 128);
    // The peak never falls within a process, so it also catches memory that was taken and given
    // back between the two readings.
    EXPECT_LT(peak, peakBefore + 160);
}

TEST_F(LinkTest, TheFrameBufferGoesBackToItsSizeAfterALargeFrameAndRefusesOneBeyondTheLimit)
{
    RawParser parser(1024);
    const std::size_t initial = parser.BufferCapacity();
    const std::string large(std::size_t{3} << 20, 'a');
    // Without a zero byte there is no frame yet; the parser keeps the 100 bytes for the next call.
    EXPECT_TRUE(parser.ParseData(large.substr(0, 100)).empty());
    const auto frames = parser.ParseData(large.substr(100) + std::string(1, '\0'));
    ASSERT_EQ(frames.size(), 1U);
    EXPECT_EQ(frames[0].size(), large.size());
    // Growing for the 3 MiB frame is allowed, but keeping that capacity afterwards is not.
    EXPECT_LE(parser.BufferCapacity(), initial);

    EXPECT_TRUE(parser.ParseData(std::string(RawParser::MaxFrameSize, 'b')).empty()) << "the limit itself is a frame";
    // The buffer already holds exactly MaxFrameSize bytes, so this single byte is the one too
    // many. The throw must also empty the buffer, or the frame parsed below would come out with
    // all of it in front.
    EXPECT_THROW(parser.ParseData("b"), FrameTooLargeException);
    EXPECT_LE(parser.BufferCapacity(), initial);
    EXPECT_THAT(parser.ParseData(Frame("after")), ElementsAre("after")) << "the parser starts afresh";
}

TEST_F(LinkTest, AThrowingHandlerCostsOnlyItsOwnMessage)
{
    ConnectTo();
    Server().Receive(Frame(Throw(1)));
    Step();
    // The hook runs before the token is recorded, so the throw keeps 2 out of the list. Token 3
    // comes in the same chunk and must still get through.
    Throws->Before = [](ThrowTileReply& reply) {
        if (reply.Token == 2)
            throw InvalidOperationException("broken handler");
    };
    Server().Receive(Frame(Throw(2)) + Frame(Throw(3)));
    Step();
    EXPECT_THAT(*Applied, ElementsAre(1, 3));
}

TEST_F(LinkTest, AQuietConnectionIsPingedEveryThreeSecondsAndDroppedAtNine)
{
    ConnectTo();
    ASSERT_TRUE(Layer->IsConnected());
    // Counts whole frames equal to a ping, so other traffic would not disturb the number.
    const auto pings = [this] { return std::ranges::count(Written(), Frame(PingText)); };
    // The checks fall at 2.9, 3.1, 6.1, 8.8 and 9.0 seconds of silence. Pings are due at 3 and 6;
    // at 9 the connection is dropped in place of a third ping.
    AdvanceSeconds(2.9);
    EXPECT_EQ(pings(), 0);
    AdvanceSeconds(0.2);
    EXPECT_EQ(pings(), 1);
    AdvanceSeconds(3);
    EXPECT_EQ(pings(), 2);
    AdvanceSeconds(2.7);
    EXPECT_TRUE(Layer->IsConnected());
    AdvanceSeconds(0.2);
    EXPECT_EQ(pings(), 2);
    EXPECT_TRUE(Server().IsClosed);
    EXPECT_FALSE(Layer->IsConnected());
    // Each ping restarted the watch, so none went five seconds unanswered before the drop.
    EXPECT_THAT(Events, ElementsAre("connected", "disconnected"));
}

TEST_F(LinkTest, AConnectionThatHearsSomethingEveryTwoSecondsIsNeverPingedNorDropped)
{
    ConnectTo();
    for (int beat = 0; beat < 10; ++beat) {
        AdvanceSeconds(2);
        // A lone brace is no complete frame, yet it ends the silence: bytes count, not messages.
        // The 20 seconds in all are well past the nine-second drop, but no gap reaches three.
        Server().Receive("{");
    }
    EXPECT_TRUE(Written().empty());
    EXPECT_TRUE(Layer->IsConnected());
}

TEST_F(LinkTest, APingReplyInTimeIsNotSlow)
{
    ConnectTo();
    AdvanceSeconds(3.1);
    Server().Receive(Frame(PingText));
    AdvanceSeconds(1);
    int replies = 0;
    // Added after the second in which the first reply was handled, so it counts the second reply
    // alone. That one answers the ping sent three seconds after the first reply.
    Layer->OnPingResponseReceived().AddForEventLifetime([&] { ++replies; });
    AdvanceSeconds(2.5);
    Server().Receive(Frame(PingText));
    Step();
    EXPECT_EQ(replies, 1);
    EXPECT_THAT(Events, ElementsAre("connected"));
}

TEST_F(LinkTest, AConnectThatHangsIsDroppedAtNineSecondsAndTheNextServerIsTriedAtOnce)
{
    // With no automatic accept the connect stays pending, as with a server that never answers.
    Tcp->AutoAccept = false;
    ConnectTo({{"a.test", 1, false}, {"b.test", 2, false}});
    AdvanceSeconds(8.9);
    EXPECT_EQ(Tcp->Clients.size(), 1U);
    AdvanceSeconds(0.2);
    ASSERT_EQ(Tcp->Clients.size(), 2U);
    EXPECT_EQ(Server().Host, "b.test");
    // The caller's attempt spans the whole rotation, so giving up on the first server must not
    // complete it.
    EXPECT_FALSE(Attempt.IsCompleted());
}

TEST_F(LinkTest, FiveRefusalsRotateOverTheServersAndEndInOneConnectionFailure)
{
    Tcp->AutoAccept = false;
    ConnectTo({{"a.test", 1, false}, {"b.test", 2, false}});
    // No step is taken between the refusals: each one has to start the next connect at once, so
    // that Server() is already the new client when the loop comes round.
    for (int attempt = 0; attempt < 5; ++attempt)
        Server().Fail(Platform::SocketError::ConnectionRefused);
    Step();
    std::vector<std::string> hosts;
    for (const auto& client : Tcp->Clients)
        hosts.push_back(client->Host);
    EXPECT_THAT(hosts, ElementsAre("a.test", "b.test", "a.test", "b.test", "a.test"));
    // The four refusals before the last are not reported; the screens hear of one failure for the
    // whole attempt.
    EXPECT_THAT(Events, ElementsAre("failed"));
    ASSERT_TRUE(Attempt.IsCompleted());
    EXPECT_FALSE(Attempt.Result());

    // The player can try again, and that try starts afresh.
    Tcp->AutoAccept = true;
    ConnectTo({{"a.test", 1, false}});
    EXPECT_TRUE(Layer->IsConnected());
    EXPECT_TRUE(Await(Attempt));
}

TEST_F(LinkTest, AListWithoutServersFailsAtOnceAndCanBeTriedAgain)
{
    // With no server to try, no client is made, but the attempt must still complete with false, or
    // its caller would wait for good.
    ConnectTo({});
    EXPECT_TRUE(Tcp->Clients.empty());
    EXPECT_THAT(Events, ElementsAre("failed"));
    ASSERT_TRUE(Attempt.IsCompleted());
    EXPECT_FALSE(Attempt.Result());

    ConnectTo();
    EXPECT_THAT(Events, ElementsAre("failed", "connected"));
}

TEST_F(LinkTest, ASuccessAfterFourFailuresIsOnlyAConnectionAndItsDropIsReportedAtOnce)
{
    Tcp->AutoAccept = false;
    ConnectTo();
    // Four refusals leave the fifth and last try open, and that one is accepted.
    for (int attempt = 0; attempt < 4; ++attempt)
        Server().Fail(Platform::SocketError::ConnectionRefused);
    Server().Accept();
    Step();
    EXPECT_THAT(Events, ElementsAre("connected"));
    ASSERT_TRUE(Attempt.IsCompleted());
    EXPECT_TRUE(Attempt.Result());

    Server().CloseFromPeer();
    Step();
    EXPECT_THAT(Events, ElementsAre("connected", "disconnected"));
    // Four refused clients and the accepted one; the drop adds no sixth.
    EXPECT_EQ(Tcp->Clients.size(), 5U);
}

TEST_F(LinkTest, ADropAtEveryStepEndsInAnErrorNeverAHang)
{
    // Refused, cut before the answer, cut inside a frame, cut after a request: each is reported, and reported once.
    struct Case
    {
        std::string_view Name;
        std::function<void(LinkTest&)> Drop;
        // Besides naming the event, this steers the loop below: "failed" means that the connect is
        // left pending and refused five times.
        std::string_view Expected;
    };
    const std::vector<Case> cases{
        {"refused", [](LinkTest& test) { test.Server().Fail(Platform::SocketError::ConnectionRefused); }, "failed"},
        {"closed by the peer", [](LinkTest& test) { test.Server().CloseFromPeer(); }, "disconnected"},
        {"reset mid-frame",
         [](LinkTest& test) {
             test.Server().Receive(R"({"command":20)");
             test.Server().Fail(Platform::SocketError::ConnectionReset);
         },
         "disconnected"},
        {"closed after the sign-in request",
         [](LinkTest& test) {
             test.Layer->Send(GameRequest::Builder(MessageId::Authenticate).Build());
             test.Server().CloseFromPeer();
         },
         "disconnected"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        Events.clear();
        // Must be set before ConnectTo. A refusal needs a connect that is still open, while the
        // other cases need one that has been accepted.
        Tcp->AutoAccept = each.Expected != "failed";
        ConnectTo();
        // A refused connect is retried, so it takes five refusals to end the attempt; an
        // established connection ends with a single drop.
        for (int attempt = 0; attempt < (each.Expected == "failed" ? 5 : 1); ++attempt)
            each.Drop(*this);
        Step();
        // Ten seconds is longer than the nine-second limit, so a late second report or a connect
        // left hanging would show up in the checks below.
        AdvanceSeconds(10);
        EXPECT_FALSE(Layer->IsConnected());
        EXPECT_EQ(std::ranges::count(Events, std::string(each.Expected)), 1);
        // The next case reuses the same client, so each one has to end fully disconnected.
        EXPECT_EQ(Client->TransportState(), ConnectionState::Disconnected);
    }
}

TEST_F(LinkTest, AForcedReconnectDropsTheConnectionAtTheNextHeartbeat)
{
    ConnectTo();
    Layer->ForceReconnect();
    Step();
    EXPECT_TRUE(Server().IsClosed);
    // Despite its name, the call makes no new connection here; the screens see an ordinary loss.
    EXPECT_THAT(Events, ElementsAre("connected", "disconnected"));
}

TEST_F(LinkTest, AForcedReconnectInTheBackgroundWaitsForTheResume)
{
    ConnectTo();
    Client->OnApplicationPause(true);
    Layer->ForceReconnect();
    // In the foreground a single step was enough for the drop, so a full second without one shows
    // that the request is waiting.
    AdvanceSeconds(1);
    EXPECT_TRUE(Layer->IsConnected());
    Client->OnApplicationPause(false);
    Step();
    EXPECT_FALSE(Layer->IsConnected());
}

TEST_F(LinkTest, ResumingDuringAConnectKeepsItsTimeLimit)
{
    Tcp->AutoAccept = false;
    ConnectTo();
    Client->OnApplicationPause(true);
    // Twenty seconds would exceed the nine-second connect limit twice over, but time in the
    // background does not count towards it.
    AdvanceSeconds(20);
    EXPECT_EQ(Tcp->Clients.size(), 1U);
    Client->OnApplicationPause(false);
    AdvanceSeconds(9.1);
    // The resume must not cancel the limit either: the connect that still hangs is given up and
    // the next one begins.
    EXPECT_EQ(Tcp->Clients.size(), 2U);
}

TEST_F(LinkTest, TheTimeInTheBackgroundIsNotSilence)
{
    ConnectTo();
    Client->OnApplicationPause(true);
    AdvanceSeconds(30);
    Client->OnApplicationPause(false);
    // This first step after the resume would drop the connection if the 30 seconds counted as
    // silence, and an empty Written shows that no ping was due either.
    Step();
    EXPECT_TRUE(Layer->IsConnected());
    EXPECT_TRUE(Written().empty());
}

TEST_F(LinkTest, RequestsLeaveFramedAndInOrder)
{
    ConnectTo();
    for (int token = 0; token < 3; ++token)
        Layer->Send(GameRequest::Builder(MessageId::ThrowTile).AddParameter("token", token).Build());
    EXPECT_THAT(Written(), ElementsAre(Frame(MessageText(MessageId::ThrowTile, R"({"token":0})")),
                                       Frame(MessageText(MessageId::ThrowTile, R"({"token":1})")),
                                       Frame(MessageText(MessageId::ThrowTile, R"({"token":2})"))));
}

TEST_F(LinkTest, TheSignInSecretsAreMaskedInTheLogOnly)
{
    const GameRequest request = GameRequest::Builder(MessageId::Authenticate)
                                    .AddParameter("deviceToken", "web-token")
                                    .AddParameter("secret", "s3cret")
                                    .Build();
    // Masking happens only in the text made here, from the list of names passed in. The request
    // keeps its real values, and the frame checked below must carry them, or the sign-in would
    // send masked ones.
    const std::string logged = request.ToString(SocketService::MaskedParameters());
    EXPECT_EQ(logged.find("web-token"), std::string::npos);
    EXPECT_EQ(logged.find("s3cret"), std::string::npos);
    ConnectTo();
    Layer->Send(request);
    EXPECT_THAT(Written(), ElementsAre(Frame(MessageText(MessageId::Authenticate,
                                                         R"({"deviceToken":"web-token","secret":"s3cret"})"))));
}

TEST_F(LinkTest, AReplyThatCannotBeReadAppliesNothingUnlessItsHandlerRefuses)
{
    ConnectTo();
    int listened = 0;
    Layer->RegisterForResponse<ThrowTileReply>([&](ThrowTileReply&) { ++listened; });
    // The first reply is valid JSON with a token of the wrong type, the second is broken JSON.
    // Both come in one chunk, so the failure of the first must not cost the second.
    Server().Receive(Frame(MessageText(MessageId::ThrowTile, R"({"token":"seven"})")) +
                     Frame(MessageText(MessageId::Legal, R"({"confirmed":[})")));
    Step();
    EXPECT_TRUE(Applied->empty());
    EXPECT_EQ(listened, 0);
    // The handler for Legal is told of the unreadable reply, with the smallest int as its code,
    // whereas the discard's handler and listener hear nothing.
    EXPECT_THAT(*LegalCodes, ElementsAre(std::numeric_limits<int>::min()));
}

} // namespace
