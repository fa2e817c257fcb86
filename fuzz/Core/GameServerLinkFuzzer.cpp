#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/CommonResponseFactory.h"
#include "Core/Remote/Game/Request/Ping.h"
#include "Core/Remote/RemoteLayer.h"
#include "Core/Remote/SocketService.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Runtime/MainLoop.h"
#include "Runtime/SteppedClock.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using namespace Quadrel::Core;
using namespace Runtime;

struct DiscardReply final : IResponse
{
    int Token = 0;

    void MapJson(Platform::JsonFields& json)
    {
        IResponse::MapJson(json);
        json("token", Token);
    }
};

class CountingCommand final : public AbstractResponseCommand<DiscardReply>
{
public:
    int Applied = 0;

protected:
    void ExecuteCommand(DiscardReply&) override { ++Applied; }
};

/// The link without sockets, built once: the fuzzer's bytes arrive as reads of a connected server.
struct Link
{
    Link()
    {
        client = New<QuadrelTransportClient>(dispatcher, QuadrelTransportClient::GameSettings(), Ping::PingRequest());
        socket = New<SocketService>(client, nullptr);
        layer = New<RemoteLayer>(socket, nullptr);
        socket->SetRemoteLayerListener(layer);
        factory = New<CommonResponseFactory>(
            nullptr, socket, ResponseCommandMap{{MessageId::ThrowTile, [this](const auto&) { return handler; }}});
        layer->OnServiceConnected();
    }

    MainLoop loop{std::make_shared<SteppedClock>()};
    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    std::shared_ptr<QuadrelTransportClient> client;
    std::shared_ptr<SocketService> socket;
    std::shared_ptr<RemoteLayer> layer;
    std::shared_ptr<CountingCommand> handler = New<CountingCommand>();
    std::shared_ptr<CommonResponseFactory> factory;
};

} // namespace

// Server bytes are outside input: whatever arrives, in whatever cuts, nothing crashes, and a handler runs at most once
// per frame that the bytes end. The first byte chooses where the input is cut in two.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Link link;
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t cut = std::min<std::size_t>(data[0], bytes.size());
    const int before = link.handler->Applied;
    link.client->ReceiveChunk(std::string_view(bytes).substr(0, cut));
    link.client->ReceiveChunk(std::string_view(bytes).substr(cut));
    // Ends a frame left open, so that one input does not reach into the next.
    link.client->ReceiveChunk(std::string_view("\0", 1));
    const auto frames = std::ranges::count(bytes, '\0') + 1;
    if (link.handler->Applied - before > frames)
        __builtin_trap();
    return 0;
}
