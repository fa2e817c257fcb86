#include "Core/Contexts/ContextType.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/CommonResponseFactory.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/Request/Ping.h"
#include "Core/Remote/RemoteLayer.h"
#include "Core/Remote/SocketService.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"
#include "Runtime/SteppedClock.h"
#include "Support/MessageText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Quadrel::Core {
namespace {

/// A discard as the server announces it to the table.
struct DiscardReply final : IResponse
{
    int Token = 0;
    int PileCount = 0;
    int NextPos = 0;
    int Timer = 0;

    void MapJson(Platform::JsonFields& json)
    {
        IResponse::MapJson(json);
        json("token", Token);
        json("pileCount", PileCount);
        json("nextPos", NextPos);
        json("timer", Timer);
    }
};

/// Stands in for the table's handler: it only keeps the tile, so that what is measured is the road to it.
class DiscardCommand final : public AbstractResponseCommand<DiscardReply>
{
public:
    int LastTile = -1;

protected:
    void ExecuteCommand(DiscardReply& reply) override { LastTile = reply.Token; }
};

/// One discard from the bytes of one read to its handler: framing, the receive log line, identification, the message
/// layer with the network UI lock's notice, parsing and the handler. The model's work is not in it.
void DiscardFromBytesToHandler(benchmark::State& state)
{
    MainLoop loop(std::make_shared<SteppedClock>());
    const auto dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    const auto client =
        New<QuadrelTransportClient>(dispatcher, QuadrelTransportClient::GameSettings(), Ping::PingRequest());
    const auto socket = New<SocketService>(client, nullptr);
    const auto layer = New<RemoteLayer>(socket, nullptr);
    socket->SetRemoteLayerListener(layer);
    const auto handler = New<DiscardCommand>();
    const auto factory = New<CommonResponseFactory>(
        nullptr, socket, ResponseCommandMap{{MessageId::ThrowTile, [handler](const auto&) { return handler; }}});
    layer->OnServiceConnected();

    std::string bytes =
        MessageText(MessageId::ThrowTile, R"({"resultCode":0,"token":25,"pileCount":48,"nextPos":0,"timer":25})");
    bytes.push_back('\0');
    for (auto _ : state) {
        client->ReceiveChunk(bytes);
        benchmark::DoNotOptimize(handler->LastTile);
    }
    if (handler->LastTile != 25)
        state.SkipWithError("the discard did not reach its handler");
    dispatcher->Dispose();
}

BENCHMARK(DiscardFromBytesToHandler)->Unit(benchmark::kMicrosecond);

/// What one discard may cost from its bytes to the table model, so that a hand keeps up with the server.
constexpr std::chrono::microseconds DiscardBudget{50};

/// The processor time of this thread: what the discard costs, apart from the time other programs of a busy
/// machine take.
std::chrono::nanoseconds ThreadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
#ifdef NDEBUG
constexpr bool OptimisedBuild = true;
#else
constexpr bool OptimisedBuild = false;
#endif

/// One discard from the bytes of one read into the table model, through the table's own handler: the road above,
/// then the tile onto the thrower's stack, the turn moved on and the model's throw and turn events raised to a
/// listener each. The four seats discard in turn.
void DiscardFromBytesToModel(benchmark::State& state)
{
    using Master = Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>;
    MainLoop loop(std::make_shared<SteppedClock>());
    const auto dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    const auto client =
        New<QuadrelTransportClient>(dispatcher, QuadrelTransportClient::GameSettings(), Ping::PingRequest());
    const auto socket = New<SocketService>(client, nullptr);
    const auto layer = New<RemoteLayer>(socket, nullptr);
    socket->SetRemoteLayerListener(layer);
    const auto master = New<Master>();
    const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> services =
        New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            ContextInitializerType::Master,
            Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(master));
    const auto game = New<ActiveGameModel>();
    const auto user = New<UserModel>();
    user->UserId = "1001";
    services->Add<ActiveGameModel>(game);
    services->Add<UserModel>(user);
    const auto factory = New<CommonResponseFactory>(services, socket);
    layer->OnServiceConnected();

    std::vector<TablePlayerPtr> seats;
    for (int seat = 0; seat < ActiveGameModel::SeatCount; ++seat) {
        auto player = std::make_shared<TablePlayer>();
        player->UserId = 1001 - seat;
        player->Position = seat;
        seats.push_back(player);
    }
    game->MyPosition = 0;
    game->InitPlayers(seats);
    game->IsGameActive = true;
    game->SetCurrentPlayingPosition(0);
    int throws = 0;
    game->OnThrowTile.AddForEventLifetime([&throws](int, int, bool) { ++throws; });
    game->OnTurnStarted.AddForEventLifetime([](int, int) {});

    std::vector<std::string> frames;
    for (int next = 1; next <= ActiveGameModel::SeatCount; ++next) {
        frames.push_back(MessageText(MessageId::ThrowTile,
                                     Format(R"({{"resultCode":0,"token":25,"pileCount":48,"nextPos":{0},"timer":25}})",
                                            next % ActiveGameModel::SeatCount)));
        frames.back().push_back('\0');
    }
    std::size_t i = 0;
    const auto started = ThreadTime();
    for (auto _ : state) {
        client->ReceiveChunk(frames[i++ % frames.size()]);
        if ((i & 0xFFF) == 0)
            game->ClearStacks();
    }
    const auto perDiscard = (ThreadTime() - started) / std::max<std::int64_t>(static_cast<std::int64_t>(i), 1);
    if (throws != static_cast<int>(i))
        state.SkipWithError("a discard did not reach the table model");
    // The budget is for the game as shipped; an unoptimised build under the sanitizers is far slower.
    else if (OptimisedBuild && perDiscard > DiscardBudget)
        state.SkipWithError("a discard took longer than its budget of 50 microseconds");
    dispatcher->Dispose();
}

BENCHMARK(DiscardFromBytesToModel)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quadrel::Core
