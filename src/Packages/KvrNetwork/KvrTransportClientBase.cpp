/*
 * Guards a single transport behind state checks and passes its events on to derived classes.
 * Connect takes the next server from the list and hands it to the transport; the outcome comes
 * back through OnStateChanged, which picks the connected or the disconnected hook, while received
 * bytes go to the derived OnMessageReceived. The connection state lives in the transport and is
 * read through TransportState, not copied here. A server list must be set before Connect.
 */
#include "Packages/KvrNetwork/KvrTransportClientBase.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/KvrLogging/KvrLogger.h"
#include "Packages/KvrNetwork/KvrTransportTcp.h"
#include "Runtime/Format.h"

namespace Kvr::Network {

using Corvane::Core::MultiPreconditions;
using Corvane::Core::Preconditions;
using Kvr::Logging::KvrLogger;

KvrTransportClientBase::KvrTransportClientBase(std::shared_ptr<Corvane::Core::ThreadDispatcherBase> dispatcher,
                                               std::optional<KvrTransportSettings> settings,
                                               std::shared_ptr<IRemoteLogger> remoteLogger)
{
    MultiPreconditions checks;
    checks.NotNull(dispatcher, ObjectNullPreconditionDetailsText, "threadDispatcher", "TransportClientBase");
    checks.NotNullStruct(settings, ObjectNullPreconditionDetailsText, "settings", "TransportClientBase");
    // A failed check still leaves a constructed object, but one without a transport.
    // TransportState then answers Disconnected, Connect and SendRequest refuse and Disconnect
    // returns early, so methods here must keep allowing for a null _transport.
    if (!checks.IsSuccessful())
        return;
    // Both members must be set before CreateTransport, which reads the buffer size from _settings
    // and passes _remoteLogger on.
    _settings = *settings;
    _remoteLogger = std::move(remoteLogger);
    _transport = CreateTransport(dispatcher);
    _transport->StateChanged.AddForEventLifetime(this, &KvrTransportClientBase::OnStateChanged);
    _transport->MessageReceived.AddForEventLifetime(this, &KvrTransportClientBase::OnMessageReceived);
}

std::shared_ptr<KvrTransportBase>
KvrTransportClientBase::CreateTransport(const std::shared_ptr<Corvane::Core::ThreadDispatcherBase>& dispatcher)
{
    // The callback holds a plain pointer to this client, so the client must outlive the handler's
    // use of it. Until the constructor has assigned _transport, the callback answers Disconnected.
    auto handler = New<KvrTcpSocketHandler>(_settings.TransportBufferSize, [this] { return TransportState(); });
    return New<KvrTransportTcp>(std::move(handler), dispatcher, _remoteLogger);
}

ConnectionState KvrTransportClientBase::TransportState() const
{
    return _transport ? _transport->State() : ConnectionState::Disconnected;
}

bool KvrTransportClientBase::IsConnected() const
{
    return Preconditions::False(_isDisposed, ObjectIsDisposedPreconditionDetailsText, "Property", "IsConnected") &&
           TransportState() == ConnectionState::Connected;
}

void KvrTransportClientBase::SetAvailableServers(std::shared_ptr<AvailableServers> servers)
{
    if (Preconditions::NotNull(servers, "AvailableServers are null", "Method", "SetAvailableServers"))
        _availableServers = std::move(servers);
}

bool KvrTransportClientBase::Connect()
{
    MultiPreconditions checks;
    checks.NotNull(_availableServers, ObjectNullPreconditionDetailsText, "availableServers", "TransportClientBase");
    checks.False(_isDisposed, ObjectIsDisposedPreconditionDetailsText, "Method", "Connect");
    checks.NotNull(_transport, ObjectNullPreconditionDetailsText, "transport", "Connect");
    // Without a transport this is Disconnected, so the state check below passes and the null check
    // above is the one that refuses.
    const ConnectionState state = TransportState();
    checks.True(state == ConnectionState::Disconnected, IncorrectTransportStatePreconditionDetailsText, state,
                ConnectionState::Disconnected);
    if (!checks.IsSuccessful())
        return false;
    // Next() is reached only when every check has passed, so a refused Connect does not ask the
    // list for a server.
    return _transport->Connect(_availableServers->Next());
}

void KvrTransportClientBase::Disconnect()
{
    KvrLogger::Info(Format("[TransportClientBase] Disconnect state = {0}", TransportState()));
    if (!Preconditions::False(_isDisposed, ObjectIsDisposedPreconditionDetailsText, "Method", "Disconnect") ||
        !_transport)
        return;
    const ConnectionState state = TransportState();
    KvrLogger::Info(Format("[TransportClientBase] state = {0}", state));
    // Connecting is let through on purpose of this test: with the TCP transport, a disconnect
    // during a connect takes the forced branch and ends the attempt.
    if (state == ConnectionState::Disconnected || state == ConnectionState::Disconnecting)
        return;
    KvrLogger::Info(Format("[TransportClientBase] state = {0}", state));
    // The text is wrapped in a SocketClosedException, so the transport finds a cause in the event
    // even when the disconnect was requested.
    _transport->Disconnect(TcpSocketDisconnectedEvent("default"));
}

KvrTransportClientBase::SendResult KvrTransportClientBase::SendRequest(std::string bytes)
{
    if (_isDisposed)
        return SendResult::Error(KvrTransportErrorEventArgs::ClientDisposed, "TransportClientBase is disposed");
    const ConnectionState state = TransportState();
    if (!Preconditions::True(state == ConnectionState::Connected, IncorrectTransportStatePreconditionDetailsText, state,
                             ConnectionState::Connected))
        return SendResult::Error(
            KvrTransportErrorEventArgs::KvrTransportStateIncorrect,
            Format(IncorrectTransportStatePreconditionDetailsText, state, ConnectionState::Connected));
    // _transport cannot be null here, because TransportState reports Connected only when there is
    // one.
    _transport->Send(std::move(bytes));
    return SendResult::Success();
}

void KvrTransportClientBase::OnStateChanged(const StateChangedEventArgs& args)
{
    KvrLogger::Warn(Format("[TransportClientBase]::OnStateChanged - {0}", args.State));
    // Connecting and Disconnecting are only logged; neither hook runs for them.
    if (args.State == ConnectionState::Connected)
        OnStateChangedConnected();
    else if (args.State == ConnectionState::Disconnected)
        OnStateChangedDisconnected();
}

// Ends in the derived CleanUp, which is pure virtual here, so it has to be called while the
// derived object still exists and not from this class's destructor.
void KvrTransportClientBase::Dispose()
{
    if (_isDisposed)
        return;
    // Set first, so that a nested call to Dispose returns at once.
    _isDisposed = true;
    if (_transport) {
        // Unsubscribing comes before the transport's Dispose, so a state change raised while it
        // shuts down no longer reaches the derived hooks.
        _transport->StateChanged.RemoveAll(this);
        _transport->MessageReceived.RemoveAll(this);
        _transport->Dispose();
    }
    CleanUp();
}

} // namespace Kvr::Network
