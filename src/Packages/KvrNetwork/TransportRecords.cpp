#include "Packages/KvrNetwork/TransportRecords.h"

#include "Runtime/Format.h"

namespace Kvr::Network {

std::optional<AvailableServer> AvailableServers::Next()
{
    if (_availableServers.empty())
        return std::nullopt;
    _currentIndex = _currentIndex + 1 < static_cast<int>(_availableServers.size()) ? _currentIndex + 1 : 0;
    return _availableServers[static_cast<std::size_t>(_currentIndex)];
}

std::optional<AvailableServer> AvailableServers::Current()
{
    if (_availableServers.empty())
        return std::nullopt;
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_availableServers.size()))
        _currentIndex = 0;
    return _availableServers[static_cast<std::size_t>(_currentIndex)];
}

std::string KvrTransportErrorEventArgs::ToString() const
{
    return Runtime::Format("{0}: {1}, {2}: {3}", "Code", Code, "Message", Message);
}

const KvrTransportErrorEventArgs KvrTransportErrorEventArgs::ClientDisposed{ErrorCode::ClientDisposed,
                                                                            "NovumTransportClient has been disposed"};
const KvrTransportErrorEventArgs KvrTransportErrorEventArgs::KvrTransportStateIncorrect{
    ErrorCode::TransportStateIncorrect, "Invalid transport state"};

TcpSocketDisconnectedEvent::TcpSocketDisconnectedEvent() : TcpSocketDisconnectedEvent("Unknown Reason") {}

TcpSocketDisconnectedEvent::TcpSocketDisconnectedEvent(const std::string& message) :
    Exp(std::make_exception_ptr(SocketClosedException(message)))
{}

std::string TcpSocketDisconnectedEvent::Message() const
{
    if (!Exp)
        return {};
    try {
        std::rethrow_exception(Exp);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace Kvr::Network
