#pragma once

#include "Runtime/Object.h"

#include <exception>
#include <map>
#include <optional>
#include <source_location>
#include <string>

namespace Kvr::Network {

enum class RemoteLogLevel { Info, Warn, Error };

/// One diagnostic entry for the remote log service.
struct RemoteLogEntry
{
    RemoteLogLevel Level = RemoteLogLevel::Info;
    std::string Message;
    /// The context whose minimum level applies, such as "socket"; none for the default.
    std::optional<std::string> Context;
    std::map<std::string, std::string> Parameters;
    std::exception_ptr Exception;
    /// Held back until the service client has signed in.
    bool WaitForServiceClientAuth = false;
    std::source_location Caller;
};

/// Where the socket package sends its remote diagnostics. The game hands in its remote logger behind this; without
/// one the entries are skipped.
class IRemoteLogger : public virtual Object
{
public:
    virtual void Log(RemoteLogEntry entry) = 0;
};

} // namespace Kvr::Network
