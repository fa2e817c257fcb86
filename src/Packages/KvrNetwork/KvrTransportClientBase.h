#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/KvrNetwork/KvrTransportBase.h"
#include "Runtime/IDisposable.h"

namespace Kvr::Network {

/// A client of one game server at a time: keeps the settings and the rotating server list, owns the transport, and
/// refuses connect, disconnect and send in states that do not allow them. Derived clients add framing and timing.
class KvrTransportClientBase : public IDisposable
{
public:
    static constexpr std::string_view ObjectIsDisposedPreconditionDetailsText =
        "NovumTransportClient object is disposed. {0}:\"{1}\"";
    static constexpr std::string_view ObjectNullPreconditionDetailsText = "Object:\"{0}\" in method:\"{1}\"";
    static constexpr std::string_view IncorrectTransportStatePreconditionDetailsText =
        "Transport's state was \"{0}\" but expected \"{1}\"";

    using SendResult = Corvane::Core::Result<KvrTransportErrorEventArgs>;

    KvrTransportClientBase(std::shared_ptr<Corvane::Core::ThreadDispatcherBase> dispatcher,
                           std::optional<KvrTransportSettings> settings, std::shared_ptr<IRemoteLogger> remoteLogger);

    ConnectionState TransportState() const;
    const KvrTransportSettings& Settings() const { return _settings; }
    bool IsDisposed() const { return _isDisposed; }
    bool IsConnected() const;
    const std::shared_ptr<KvrTransportBase>& Transport() const { return _transport; }

    /// Replaces the server list; a missing list keeps the previous one.
    void SetAvailableServers(std::shared_ptr<AvailableServers> servers);

    /// Connects to the next server of the list; false unless there is a list, the client is not disposed and the
    /// state is `Disconnected`.
    virtual bool Connect();
    virtual void Disconnect();
    /// Hands the bytes to the transport; success says no more than that.
    virtual SendResult SendRequest(std::string bytes);

    void Dispose() override;

protected:
    /// Always the TCP transport.
    std::shared_ptr<KvrTransportBase>
    CreateTransport(const std::shared_ptr<Corvane::Core::ThreadDispatcherBase>& dispatcher);
    virtual void OnStateChanged(const StateChangedEventArgs& args);
    virtual void OnStateChangedConnected() = 0;
    virtual void OnStateChangedDisconnected() = 0;
    virtual void OnMessageReceived(const MessageEventArgs& args) = 0;
    virtual void CleanUp() = 0;

    KvrTransportSettings _settings;
    std::shared_ptr<IRemoteLogger> _remoteLogger;
    std::shared_ptr<KvrTransportBase> _transport;
    std::shared_ptr<AvailableServers> _availableServers;

private:
    bool _isDisposed = false;
};

} // namespace Kvr::Network
