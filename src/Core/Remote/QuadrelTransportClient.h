#pragma once

#include "Core/Remote/RawParser.h"
#include "Packages/CorvaneCore/Threading/IHeartBeat.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"
#include "Packages/KvrNetwork/KvrTransportClientBase.h"
#include "Runtime/Subscriptions.h"

namespace Quadrel::Core {

using Kvr::Network::ConnectionState;
using Kvr::Network::DisconnectReason;

/// One received frame's text.
struct QuadrelMessageEventArgs
{
    std::string Message;
};

/// The game's link to a game server: cuts the byte stream into frames, pings after silence and drops a connection
/// that stays silent, and reconnects on a schedule when its settings ask for it. The heartbeat runs once per frame.
class QuadrelTransportClient final : public Kvr::Network::KvrTransportClientBase
{
public:
    /// What a game-server link has always used.
    static Kvr::Network::KvrTransportSettings GameSettings();

    /// The heartbeat's bookkeeping. Times are UTC wall-clock times.
    struct HeartBeatData
    {
        DateTime LastMessageReceived;
        DateTime LastPingSent;
        bool Monitor = false;
        int ReconnectionAttempts = 0;
        bool DisconnectionWanted = false;
        bool ForceDisconnectWanted = false;
        bool ReconnectWanted = false;
        DateTime NextReconnectionTime;
    };

    QuadrelTransportClient(std::shared_ptr<Corvane::Core::ThreadDispatcherBase> dispatcher,
                           Kvr::Network::KvrTransportSettings settings, std::string pingRequest,
                           std::shared_ptr<Kvr::Network::IRemoteLogger> remoteLogger = nullptr);

    Event<> Connected;
    /// Nothing raises it: a failed connection arrives as `Disconnected` while not connected.
    Event<> ConnectionFailed;
    Event<const Kvr::Network::DisconnectedEventArgs&> Disconnected;
    Event<const QuadrelMessageEventArgs&> MessageReceived;
    Event<DateTime> PingSent;

    /// Forgets a half-received frame and connects to the next server of the list with the heartbeat on.
    bool Connect() override;
    void Disconnect() override;
    /// Frames and sends the text; dropped, with the logged check, when it is empty or the link is not connected.
    void SendText(std::string_view text);
    void SendPing();
    /// Drops the connection at the next heartbeat.
    void ForceReconnect();

    void OnApplicationPause(bool paused);
    void PauseHeartBeat() { _heartBeatData.Monitor = false; }
    void ResumeHeartBeat();

    /// One heartbeat step at `now`.
    Kvr::Network::NetworkStatusResult CheckMonitorTime(HeartBeatData& data, std::optional<DateTime> now = std::nullopt);
    const HeartBeatData& HeartBeat() const { return _heartBeatData; }

    /// Takes one chunk of received bytes as if the transport had read it: the way in for tools and fuzzing.
    void ReceiveChunk(std::string_view bytes);

protected:
    void OnStateChangedConnected() override;
    void OnStateChangedDisconnected() override;
    void OnMessageReceived(const Kvr::Network::MessageEventArgs& args) override;
    void CleanUp() override;

private:
    void MonitorNetworkStatus();
    static DateTime Now();

    std::string _pingRequestString;
    std::shared_ptr<Corvane::Core::IHeartBeat> _heartBeat;
    RawParser _serverParser;
    HeartBeatData _heartBeatData;
    /// After a frame too large to be a message: the rest of this connection's bytes are dropped until the next one.
    bool _discardingUntilReconnect = false;
    /// The heartbeat, until cleaned up.
    Runtime::Subscriptions _listeners;
};

} // namespace Quadrel::Core
