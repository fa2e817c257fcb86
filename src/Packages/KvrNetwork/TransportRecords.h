#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Exception.h"
#include "Runtime/TimeSpan.h"

#include <cstdint>
#include <exception>
#include <string>

namespace Kvr::Network {

enum class ConnectionState : std::int32_t { Disconnected = 0, Disconnecting = 1, Connecting = 2, Connected = 3 };
QUADREL_ENUM(ConnectionState, Disconnected, Disconnecting, Connecting, Connected)

enum class DisconnectReason : std::int32_t {
    Manual = 0,
    ServerClose = 1,
    ConnectingTimeout = 2,
    MaxReconnectionAttempts = 3
};
QUADREL_ENUM(DisconnectReason, Manual, ServerClose, ConnectingTimeout, MaxReconnectionAttempts)

enum class ReconnectionStrategy : std::int32_t { Constant = 0, Arithmetic = 1, Exponential = 2 };
QUADREL_ENUM(ReconnectionStrategy, Constant, Arithmetic, Exponential)

enum class WebSocketMode : std::int32_t { Byte = 0, String = 1 };
QUADREL_ENUM(WebSocketMode, Byte, String)

enum class NetworkStatusResult : std::int32_t {
    None = 0,
    Ok = 1,
    ReconnectWanted = 2,
    Reconnecting = 3,
    ForceDisconnect = 4
};
QUADREL_ENUM(NetworkStatusResult, None, Ok, ReconnectWanted, Reconnecting, ForceDisconnect)

enum class ErrorCode : std::int32_t { ClientDisposed = -1000, TransportStateIncorrect = -1001 };
QUADREL_ENUM(ErrorCode, ClientDisposed, TransportStateIncorrect)

/// What a transport client is told. Everything but the buffer size starts at zero.
struct KvrTransportSettings
{
    static constexpr int DefaultTransportBufferSize = 65'536;

    /// Silence after which the connection is dropped.
    TimeSpan ServiceTimeout;
    /// Silence after which a ping goes out.
    TimeSpan PingTimeout;
    /// The shortest gap between two pings.
    TimeSpan PingInterval;
    Network::ReconnectionStrategy ReconnectionStrategy = Network::ReconnectionStrategy::Constant;
    TimeSpan ReconnectionInterval;
    int MaxReconnectionAttempts = 0;
    int TransportBufferSize = DefaultTransportBufferSize;
    Network::WebSocketMode WebSocketMode = Network::WebSocketMode::Byte;
};

struct StateChangedEventArgs
{
    ConnectionState State;
};

/// One chunk of received bytes, as one read gave it: part of a message or several.
struct MessageEventArgs
{
    std::string Bytes;
};

struct DisconnectedEventArgs
{
    DisconnectReason Reason;
};

struct KvrTransportErrorEventArgs
{
    ErrorCode Code;
    std::string Message;

    /// "Code: <name>, Message: <message>".
    std::string ToString() const;

    static const KvrTransportErrorEventArgs ClientDisposed;
    static const KvrTransportErrorEventArgs KvrTransportStateIncorrect;
};

/// Why a socket ended. Without a cause, "Unknown Reason".
struct TcpSocketDisconnectedEvent
{
    TcpSocketDisconnectedEvent();
    explicit TcpSocketDisconnectedEvent(std::exception_ptr exp) : Exp(std::move(exp)) {}
    explicit TcpSocketDisconnectedEvent(const std::string& message);

    /// The message of the exception.
    std::string Message() const;

    std::exception_ptr Exp;
};

struct TcpSocketConnectedEvent
{};

struct TcpSocketMessageEvent
{
    std::string Data;
};

/// A socket ended for a reason that this package names.
QUADREL_EXCEPTION(SocketClosedException, Exception);

} // namespace Kvr::Network
