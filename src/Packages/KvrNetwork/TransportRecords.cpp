/*
 * Builds the texts and ready-made values of the transport's error and disconnect records, with
 * disconnect reasons carried as exceptions.
 */
#include "Packages/KvrNetwork/TransportRecords.h"

#include "Runtime/Format.h"

namespace Kvr::Network {

std::string KvrTransportErrorEventArgs::ToString() const
{
    return Runtime::Format("{0}: {1}, {2}: {3}", "Code", Code, "Message", Message);
}

// These hold strings built at program start, so static objects in other source files must not read
// them during their own initialisation.
const KvrTransportErrorEventArgs KvrTransportErrorEventArgs::ClientDisposed{ErrorCode::ClientDisposed,
                                                                            "NovumTransportClient has been disposed"};
const KvrTransportErrorEventArgs KvrTransportErrorEventArgs::KvrTransportStateIncorrect{
    ErrorCode::TransportStateIncorrect, "Invalid transport state"};

TcpSocketDisconnectedEvent::TcpSocketDisconnectedEvent() : TcpSocketDisconnectedEvent("Unknown Reason") {}

// Wrapping the text gives Exp a value, so Message() returns it like any other cause.
TcpSocketDisconnectedEvent::TcpSocketDisconnectedEvent(const std::string& message) :
    Exp(std::make_exception_ptr(SocketClosedException(message)))
{}

std::string TcpSocketDisconnectedEvent::Message() const
{
    // A null Exp gives an empty text, since rethrowing it would be undefined.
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
