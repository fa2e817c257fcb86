/*
 * Turns transport chunks into whole messages and keeps watch over the link from a single
 * heartbeat. `Connect` arms the watch, each beat runs `CheckMonitorTime`, and received bytes pass
 * through the parser and leave as `MessageReceived`. Calls and state changes mostly record times
 * and wishes in `_heartBeatData`, and a later beat acts on them, so pings, time-outs and scheduled
 * reconnections are decided in one place. When the link goes down, `DisconnectionWanted` tells a
 * wanted end from a loss.
 */
#include "Core/Remote/QuadrelTransportClient.h"

#include "Core/Logging/Logger.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Runtime/IClock.h"
#include "Runtime/IDisposable.h"
#include "Runtime/MainLoop.h"

#include <cmath>

namespace Quadrel::Core {

using Kvr::Network::NetworkStatusResult;

Kvr::Network::KvrTransportSettings QuadrelTransportClient::GameSettings()
{
    Kvr::Network::KvrTransportSettings settings;
    // Three times the ping interval: after the last message, pings go out at about 3 s and 6 s,
    // and the link is dropped at 9 s if nothing has come back.
    settings.ServiceTimeout = TimeSpan::FromSeconds(9);
    settings.PingTimeout = TimeSpan::FromSeconds(3);
    settings.PingInterval = TimeSpan::FromSeconds(3);
    settings.ReconnectionStrategy = Kvr::Network::ReconnectionStrategy::Arithmetic;
    settings.ReconnectionInterval = TimeSpan::FromSeconds(3);
    // With 0, the test `attempts < max` fails on the first loss already, so no reconnection is
    // scheduled and the loss is reported as `MaxReconnectionAttempts`.
    settings.MaxReconnectionAttempts = 0;
    settings.TransportBufferSize = 65'536;
    settings.WebSocketMode = Kvr::Network::WebSocketMode::String;
    return settings;
}

QuadrelTransportClient::QuadrelTransportClient(std::shared_ptr<Corvane::Core::ThreadDispatcherBase> dispatcher,
                                               Kvr::Network::KvrTransportSettings settings, std::string pingRequest,
                                               std::shared_ptr<Kvr::Network::IRemoteLogger> remoteLogger) :
    KvrTransportClientBase(dispatcher, settings, std::move(remoteLogger)), _pingRequestString(std::move(pingRequest)),
    _serverParser(settings.TransportBufferSize)
{
    // Without a dispatcher there is no heartbeat, so nothing pings, times out or reconnects unless
    // `CheckMonitorTime` is called directly.
    if (dispatcher)
        _heartBeat = dispatcher->GenerateHeartBeat();
    if (_heartBeat)
        _listeners.Add(_heartBeat->HeartBeat(), this, &QuadrelTransportClient::MonitorNetworkStatus);
}

DateTime QuadrelTransportClient::Now()
{
    return Clock::Current().UtcNow();
}

bool QuadrelTransportClient::Connect()
{
    // Bytes left over from the last connection would otherwise be joined to the first frame of the
    // new one.
    _serverParser.ClearBuffer();
    _discardingUntilReconnect = false;
    _heartBeatData.ReconnectWanted = false;
    _heartBeatData.Monitor = true;
    _heartBeatData.DisconnectionWanted = false;
    // The silence is counted from here, so a connect that hangs is ended after `ServiceTimeout`;
    // an old time would end the new attempt on the next beat. `ReconnectionAttempts` is left
    // alone, because only a successful connection resets it.
    _heartBeatData.LastMessageReceived = Now();
    return KvrTransportClientBase::Connect();
}

void QuadrelTransportClient::Disconnect()
{
    // Set before the base call, so that a state change raised during it is already seen as manual
    // and schedules no reconnection.
    _heartBeatData.DisconnectionWanted = true;
    KvrTransportClientBase::Disconnect();
    _heartBeatData.Monitor = false;
}

void QuadrelTransportClient::SendText(std::string_view text)
{
    // An empty text would go out as a lone zero byte, which is an empty frame.
    if (!Corvane::Core::Preconditions::NotNullOrEmpty(text, ObjectNullPreconditionDetailsText, "Method", "SendRequest"))
        return;
    KvrTransportClientBase::SendRequest(_serverParser.EncodeData(text)).PreventUncheckedError();
}

void QuadrelTransportClient::SendPing()
{
    SendText(_pingRequestString);
    // Passes on the stored time, so the caller sets `LastPingSent` first, as `CheckMonitorTime`
    // does.
    PingSent.Raise(_heartBeatData.LastPingSent);
}

void QuadrelTransportClient::ForceReconnect()
{
    if (!IsDisposed())
        _heartBeatData.ForceDisconnectWanted = true;
}

void QuadrelTransportClient::OnApplicationPause(bool paused)
{
    if (IsDisposed())
        return;
    Logger::Info(std::string("[GameTransportClient]::OnApplicationPause Heartbeat ") + (paused ? "paused" : "resumed") +
                 ".");
    // A resume during a connect must bring the heartbeat back too, or the attempt would have no time limit and the
    // connection that follows would never be pinged.
    const ConnectionState state = TransportState();
    if (!paused && (state == ConnectionState::Connected || state == ConnectionState::Connecting))
        ResumeHeartBeat();
    else
        PauseHeartBeat();
}

void QuadrelTransportClient::ResumeHeartBeat()
{
    if (!_heartBeat)
        return;
    // The time spent paused must not count as silence: after a minute away, the first beat would
    // otherwise find the 9 s limit passed and drop the link.
    _heartBeatData.LastMessageReceived = Now();
    _heartBeatData.LastPingSent = Now();
    _heartBeatData.Monitor = true;
    MainLoop::RequestFrame();
}

void QuadrelTransportClient::MonitorNetworkStatus()
{
    CheckMonitorTime(_heartBeatData);
    // The heartbeat beats only in frames: ask for the one in which the next ping, time-out or reconnection is due.
    const HeartBeatData& data = _heartBeatData;
    // The earliest of the times wins. With the game's settings, a last message at 10 s and a last
    // ping at 13 s give a time-out at 19 s and a next ping at 16 s, so the frame is asked for at
    // 16 s.
    std::optional<DateTime> due;
    const auto consider = [&](DateTime at) { due = due ? std::min(*due, at) : at; };
    if (data.ReconnectWanted)
        consider(data.NextReconnectionTime);
    if (data.Monitor) {
        consider(data.LastMessageReceived + _settings.ServiceTimeout);
        if (TransportState() == ConnectionState::Connected)
            consider(
                std::max(data.LastMessageReceived + _settings.PingTimeout, data.LastPingSent + _settings.PingInterval));
    }
    if (due)
        MainLoop::RequestFrameIn(std::max(TimeSpan::Zero(), *due - Now()));
}

NetworkStatusResult QuadrelTransportClient::CheckMonitorTime(HeartBeatData& data, std::optional<DateTime> time)
{
    // A pending reconnection keeps the check going even after monitoring has been switched off.
    if (!data.Monitor && !data.ReconnectWanted)
        return NetworkStatusResult::Ok;
    const DateTime now = time.value_or(Now());
    NetworkStatusResult result = NetworkStatusResult::Ok;
    if (data.ReconnectWanted) {
        result = NetworkStatusResult::ReconnectWanted;
        if (now >= data.NextReconnectionTime) {
            data.ReconnectWanted = false;
            // Counted before the attempt, so that if it fails, `OnStateChangedDisconnected` works
            // out the next delay from the new number.
            ++data.ReconnectionAttempts;
            Connect();
            result = NetworkStatusResult::Reconnecting;
        }
    }
    // Read after the possible `Connect` above, which also renews `LastMessageReceived`; a fresh
    // attempt is therefore not judged by the silence of the old link.
    const ConnectionState state = TransportState();
    const TimeSpan silence = now - data.LastMessageReceived;
    // Both limits must have passed: the first keeps a busy link free of pings, the second spaces
    // the pings out while the silence lasts.
    if (state == ConnectionState::Connected && silence >= _settings.PingTimeout &&
        now - data.LastPingSent >= _settings.PingInterval) {
        data.LastPingSent = now;
        SendPing();
    }
    if (silence >= _settings.ServiceTimeout)
        data.ForceDisconnectWanted = true;
    if (!data.ForceDisconnectWanted)
        return result;
    if (state == ConnectionState::Connecting || state == ConnectionState::Connected) {
        // Monitoring stops before the transport is told to drop, so later beats do not time the
        // same link out again.
        data.Monitor = false;
        if (_transport)
            _transport->Disconnect(Kvr::Network::TcpSocketDisconnectedEvent("ForceDisconnectWanted"));
    }
    // Cleared even when there was no link to drop, so the wish does not carry over to a later
    // connection.
    data.ForceDisconnectWanted = false;
    return NetworkStatusResult::ForceDisconnect;
}

void QuadrelTransportClient::OnStateChangedConnected()
{
    // Counts as a ping, so the first real one waits a full `PingInterval` after connecting.
    _heartBeatData.LastPingSent = Now();
    _heartBeatData.ReconnectionAttempts = 0;
    Connected.Raise();
}

void QuadrelTransportClient::OnStateChangedDisconnected()
{
    DisconnectReason reason = DisconnectReason::Manual;
    // A wanted disconnection skips all of this and keeps the reason `Manual`.
    if (!_heartBeatData.DisconnectionWanted) {
        if (_heartBeatData.ReconnectionAttempts < _settings.MaxReconnectionAttempts) {
            _heartBeatData.ReconnectWanted = true;
            if (_heartBeatData.ReconnectionAttempts == 0) {
                // The first loss after a good connection is retried on the next beat, without a
                // delay.
                _heartBeatData.NextReconnectionTime = Now();
                reason = DisconnectReason::ServerClose;
            } else {
                // For an interval of 3 s, attempts 1, 2 and 3 are followed by waits of 3, 6 and 9
                // s when arithmetic, and of 3, 6 and 12 s when exponential; another strategy waits
                // 3 s each time.
                const double interval = _settings.ReconnectionInterval.TotalMilliseconds();
                const int attempts = _heartBeatData.ReconnectionAttempts;
                double delay = interval;
                if (_settings.ReconnectionStrategy == Kvr::Network::ReconnectionStrategy::Arithmetic)
                    delay = interval * attempts;
                else if (_settings.ReconnectionStrategy == Kvr::Network::ReconnectionStrategy::Exponential)
                    delay = interval * std::pow(2.0, attempts - 1);
                _heartBeatData.NextReconnectionTime = Now() + TimeSpan::FromMilliseconds(delay);
                reason = DisconnectReason::ConnectingTimeout;
            }
        } else {
            Logger::Info("Cannot establish connection with server in {0} attempts.",
                         _heartBeatData.ReconnectionAttempts);
            _heartBeatData.Monitor = false;
            reason = DisconnectReason::MaxReconnectionAttempts;
        }
    }
    // The heartbeat reconnects when the time comes.
    MainLoop::RequestFrame();
    Disconnected.Raise(Kvr::Network::DisconnectedEventArgs{reason});
}

void QuadrelTransportClient::OnMessageReceived(const Kvr::Network::MessageEventArgs& args)
{
    ReceiveChunk(args.Bytes);
}

void QuadrelTransportClient::ReceiveChunk(std::string_view bytes)
{
    if (_discardingUntilReconnect)
        return;
    // Any bytes count as a sign of life, even part of a frame, so a long message that arrives
    // slowly does not time out.
    _heartBeatData.LastMessageReceived = Now();
    std::vector<std::string> frames;
    try {
        frames = _serverParser.ParseData(bytes);
    } catch (const FrameTooLargeException& error) {
        // The link drops the connection as the heartbeat drops a silent one; what follows is what follows any lost
        // connection, whose reconnection the game's settings leave to the player's answer.
        Logger::Error("[GameTransportClient]::OnMessageReceived {0}; the connection is dropped as a lost one and "
                      "nothing more of it is read",
                      error.what());
        // `ForceReconnect` only leaves a wish for the next beat, and chunks may still arrive until
        // then; `Connect` lifts the block.
        _discardingUntilReconnect = true;
        ForceReconnect();
        return;
    }
    for (std::string& frame : frames) {
        // One message that fails must not take the rest of the chunk with it.
        try {
            MessageReceived.Raise(QuadrelMessageEventArgs{std::move(frame)});
        } catch (...) {
            Logger::Error("[GameTransportClient]::OnMessageReceived Exception: {0}", std::current_exception());
        }
    }
}

void QuadrelTransportClient::CleanUp()
{
    // Unsubscribed before the heartbeat is disposed of, so no further beat reaches this client.
    _listeners.Clear();
    if (_heartBeat)
        if (const auto disposable = As<IDisposable>(_heartBeat))
            disposable->Dispose();
    _heartBeatData.Monitor = false;
}

} // namespace Quadrel::Core
