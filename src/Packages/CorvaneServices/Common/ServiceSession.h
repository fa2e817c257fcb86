#pragma once

#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Runtime/DateTime.h"
#include "Runtime/Event.h"

#include <optional>
#include <string>

namespace Corvane::Services {

/// The signed-in user as the maker's API knows him. One object per sign-in, shared by whoever signed in and the
/// service client, so that a later token or player id reaches the client at once. Token validity is the server's
/// to decide; the session keeps no expiry.
class ServiceSession : public Object
{
public:
    /// A default user id is refused: the session then stays empty.
    ServiceSession(std::optional<std::string> password, Services::Vyid vyid, Core::Snid snid, Services::Snuid snuid,
                   std::optional<std::int64_t> deviceIdentifier);

    /// A null token is refused. Raises `TokenSet` after every accepted token, the same one again included.
    void SetToken(std::optional<std::string> token, DateTime expires);
    /// Raises `PidChanged` only when the id differs from the current one.
    void SetPlayerId(Pid pid);

    const std::optional<std::string>& Password() const { return _password; }
    const Services::Vyid& Vyid() const { return _vyid; }
    const Pid& PlayerId() const { return _playerId; }
    const Core::Snid& Snid() const { return _snid; }
    const Services::Snuid& Snuid() const { return _snuid; }
    const std::string& Token() const { return _token; }
    bool HasToken() const { return _hasToken; }
    bool HasPlayerId() const { return _hasPlayerId; }
    bool Ready() const { return _hasToken; }
    std::optional<std::int64_t> DeviceIdentifier() const { return _deviceIdentifier; }

    Event<> TokenSet;
    Event<> PidChanged;

private:
    std::optional<std::string> _password;
    Services::Vyid _vyid;
    Pid _playerId;
    Core::Snid _snid = Core::Snid::Anonymous;
    Services::Snuid _snuid;
    std::string _token;
    bool _hasToken = false;
    bool _hasPlayerId = false;
    std::optional<std::int64_t> _deviceIdentifier;
};

} // namespace Corvane::Services
