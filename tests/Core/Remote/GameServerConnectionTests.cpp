#include "Core/Contexts/ContextType.h"
#include "Core/Remote/Game/MessageId.h"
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
        Services->Get<IRemoteLayer>()->Disconnect(true);
        Step();
        Dispatcher->Dispose();
    }

    std::shared_ptr<FakeTcpClientFactory> Tcp = New<FakeTcpClientFactory>();
    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> Dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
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
    EXPECT_THAT(Tcp->Last().Written,
                testing::ElementsAre(std::string(MessageText(MessageId::ThrowTile, R"({"token":25})")) + '\0'));

    int pongs = 0;
    layer->OnPingResponseReceived().Add([&] { ++pongs; });
    Tcp->Last().Receive(std::string(MessageText(MessageId::Ping)) + '\0');
    Step();
    EXPECT_EQ(pongs, 1);
}

} // namespace
