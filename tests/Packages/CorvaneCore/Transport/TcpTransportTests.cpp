#include "Packages/CorvaneCore/Transport/TcpTransportFactory.h"
#include "Packages/CorvaneCore/Transport/TransportBase.h"
#include "Packages/CorvaneCore/Transport/TransportReadResult.h"
#include "Platform/Host/Services.h"
#include "Platform/Net/ITcpClientFactory.h"
#include "Support/FakeTcpClientFactory.h"
#include "Support/LoopTest.h"

using namespace Corvane::Core;

namespace {

class TcpTransportTest : public LoopTest
{
protected:
    TcpTransportTest()
    {
        Platform::Provide<Platform::ITcpClientFactory>(_factory);
        _transport = TcpTransportFactory().CreateTransport();
    }

    static std::string MessageOf(const Result<>& result) { return result.ErrorInfo()->Message(); }

    std::shared_ptr<FakeTcpClientFactory> _factory = New<FakeTcpClientFactory>();
    std::shared_ptr<TransportBase> _transport;
};

TEST_F(TcpTransportTest, ConnectsReadsAndWrites)
{
    const Result<> connected = Await(_transport->Connect("10.0.0.1", 7000));
    EXPECT_TRUE(connected.IsSuccessful());
    EXPECT_EQ(_factory->Last().Options.Family, Platform::AddressFamily::DualMode);
    EXPECT_EQ(_factory->Last().Host, "10.0.0.1");
    EXPECT_TRUE(_transport->Connected());

    EXPECT_TRUE(Await(_transport->Write("ab")).IsSuccessful());
    EXPECT_TRUE(Await(_transport->Write("")).IsSuccessful());
    EXPECT_EQ(_factory->Last().Written.front(), "ab");

    const auto buffer = std::make_shared<std::string>("xxxx");
    const Task<TransportReadResult> read = _transport->Read(buffer, 1, 8);
    _factory->Last().Receive("hi");
    EXPECT_EQ(Await(read).BytesRead(), 2);
    EXPECT_EQ(*buffer, "xhix");

    const Task<TransportReadResult> closed = _transport->Read(buffer, 0, 8);
    _factory->Last().CloseFromPeer();
    EXPECT_TRUE(Await(closed).IsSuccessful());
    EXPECT_EQ(closed.Result().BytesRead(), 0);
}

TEST_F(TcpTransportTest, ReportsAFailedConnectWithoutThrowing)
{
    _factory->AutoAccept = false;
    const Task<Result<>> connecting = _transport->Connect("host.test", 7000);
    _factory->Last().Fail(Platform::SocketError::ConnectionRefused);
    const Result<> result = Await(connecting);
    EXPECT_EQ(MessageOf(result), "Error connecting to host.test:7000");
    EXPECT_TRUE(Holds<Platform::SocketException>(result.ErrorInfo()->Exception()));
}

TEST_F(TcpTransportTest, FailsAConnectThatWasDisposedMeanwhile)
{
    _factory->AutoAccept = false;
    const Task<Result<>> connecting = _transport->Connect("host.test", 7000);
    _transport->Dispose();
    _factory->Last().Accept();
    EXPECT_EQ(MessageOf(Await(connecting)), "TcpTransport is disposed");
}

TEST_F(TcpTransportTest, AnswersAtOnceOnceDisposed)
{
    _transport->Dispose();
    EXPECT_FALSE(_transport->Connected());
    EXPECT_TRUE(_factory->Last().IsClosed);
    EXPECT_EQ(MessageOf(_transport->Connect("h", 1).Result()), "TcpTransport is disposed");
    EXPECT_EQ(MessageOf(_transport->Read(nullptr, 0, 1).Result()), "TcpTransport is disposed");
    EXPECT_EQ(MessageOf(_transport->Write("x").Result()), "TcpTransport is disposed");
}

} // namespace
