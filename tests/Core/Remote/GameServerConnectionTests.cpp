/*
 * Builds the connection's services through GameServerConnection::Register, as resolved from a
 * service locator over a fake TCP factory, instead of wiring the layer by hand. One test follows a
 * request and a ping through to the raw bytes written. The other ends the master context while the
 * layer still holds a message, and checks that nothing keeps the layer alive through a cycle of
 * owners.
 */
#include "Core/Contexts/ContextType.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/ResponseFactory.h"
#include "Core/Remote/GameServerConnection.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Platform/Net/ITcpClientFactory.h"
#include "RemoteFixtures.h"
#include "Runtime/Handle.h"
#include "Support/FakeTcpClientFactory.h"
#include "Support/MessageText.h"

using namespace Quadrel::Core;

namespace {

/// Gives every discard a handler that holds a service, as the lobby's and the table's handlers do; the service holds
/// the message layer. The factory itself holds the service only weakly.
class ServiceHoldingFactory final : public IResponseFactory
{
public:
    explicit ServiceHoldingFactory(const std::shared_ptr<IRequestService>& requests) : _requests(requests) {}

    // For other commands it returns false and leaves both outputs untouched. For a discard it
    // makes a new handler each time, and the handlers share one list of applied tokens.
    bool TryGenerateResponseCommand(std::string_view text, int& id, std::shared_ptr<IResponseCommand>& handler) override
    {
        if (ResponseFactory::GetCommandId(text) != MessageId::ThrowTile)
            return false;
        const auto command = New<Testing::RecordingThrowCommand>(_applied);
        // The captured shared pointer closes the cycle under test: the layer holds the message,
        // the message its handler, the handler this service, and the service the layer. The cast
        // only marks the capture as used.
        command->Before = [requests = _requests.lock()](Testing::ThrowTileReply&) { static_cast<void>(requests); };
        id = MessageId::ThrowTile;
        handler = command;
        return true;
    }

private:
    // Weak, so that the handler's capture is the one strong link from this side; a strong pointer
    // here would keep the service alive by way of the factory, whatever became of the held
    // message.
    std::weak_ptr<IRequestService> _requests;
    std::shared_ptr<std::vector<int>> _applied = std::make_shared<std::vector<int>>();
};

class GameServerConnectionTest : public LoopTest
{
protected:
    using Master = Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>;

    GameServerConnectionTest()
    {
        Platform::Provide<Platform::ITcpClientFactory>(Tcp);
        Services->Add<ITimingManager>(New<TweenTimingManager>());
        GameServerConnection::Register(Services, Dispatcher);
    }

    ~GameServerConnectionTest() override
    {
        // A test may have disposed the master context already, so the layer is looked up again and
        // may be absent.
        if (const auto layer = Services->Get<IRemoteLayer>())
            layer->Disconnect(true);
        Step();
        // The dispatcher goes last, so that the step after the disconnect still has it to run on.
        Dispatcher->Dispose();
    }

    std::shared_ptr<FakeTcpClientFactory> Tcp = New<FakeTcpClientFactory>();
    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> Dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    // Must stay declared before Services, whose initialiser uses it; members are initialised in
    // the order of their declaration.
    std::shared_ptr<Master> MasterLocator = New<Master>();
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> Services =
        New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            ContextInitializerType::Master,
            Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(MasterLocator));
};

TEST_F(GameServerConnectionTest, ARequestMadeAfterStartUpReachesTheServerAndItsPingIsAnswered)
{
    const auto layer = Services->Get<IRemoteLayer>();
    layer->Connect({{"game.test", 7000, false}});
    Step();
    ASSERT_TRUE(layer->IsConnected());
    Services->Get<IRequestService>()->SendThrowTile(25);
    // On the wire each message is its JSON text followed by one zero byte, which the comparison
    // has to add by hand.
    EXPECT_THAT(Tcp->Last().Written,
                testing::ElementsAre(std::string(MessageText(MessageId::ThrowTile, R"({"token":25})")) + '\0'));

    int pongs = 0;
    layer->OnPingResponseReceived().AddForEventLifetime([&] { ++pongs; });
    // The link pings after a silence; the server's reply answers that ping.
    AdvanceSeconds(3.5);
    // The discard was written first on the same client, so the ping is looked for at the end of
    // the list.
    EXPECT_EQ(Tcp->Last().Written.back(), std::string(MessageText(MessageId::Ping)) + '\0');
    Tcp->Last().Receive(std::string(MessageText(MessageId::Ping)) + '\0');
    Step();
    EXPECT_EQ(pongs, 1);
}

TEST_F(GameServerConnectionTest, TheEndOfTheAppLetsGoOfALayerThatHoldsMessagesWhoseHandlersHoldIt)
{
    // A screen switch holds the replies back; the app may end before the switch lets them through.
    std::weak_ptr<IRemoteLayer> watched;
    {
        // The strong pointer lives in this inner block alone. Held any longer, it would keep the
        // layer alive itself and the check on the weak pointer could not pass.
        const auto layer = Services->Get<IRemoteLayer>();
        watched = layer;
        layer->Connect({{"game.test", 7000, false}});
        Step();
        ASSERT_TRUE(layer->IsConnected());
        // The factory has to be in place before the message arrives, because reading the message
        // is what picks its handler.
        Services->Get<ISocketService>()->AddResponseFactory(
            New<ServiceHoldingFactory>(Services->Get<IRequestService>()));
        layer->Pause();
        Tcp->Last().Receive(std::string(MessageText(MessageId::ThrowTile, R"({"token":3})")) + '\0');
        Step();
        // Proves that the message is really held, and the cycle thus closed, before the context is
        // disposed; without it the test could pass with nothing to break.
        ASSERT_EQ(As<RemoteLayer>(layer)->HeldCount(), 1U);
    }
    // Disposal has to break the cycle by itself, since the layer is neither resumed nor
    // disconnected first.
    MasterLocator->DisposeContext(ContextInitializerType::Master);
    Step();
    EXPECT_TRUE(watched.expired()) << "the held handler keeps the layer, and the layer keeps the handler";
}

} // namespace
