#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Json/JsonFragment.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"

namespace Corvane::Services::Track {

/// Writes the player's identity members into a tracking request; false, and nothing written, without the session
/// that they come from.
class StandardPropsStrategyBase : public virtual Object
{
public:
    virtual bool Write(Core::JsonFragment& request) = 0;
    /// The flags change nothing in any strategy.
    bool Write(Core::JsonFragment& request, bool writeOverrideSnid, bool writeVyid)
    {
        static_cast<void>(writeOverrideSnid);
        static_cast<void>(writeVyid);
        return Write(request);
    }

    StandardPropsStrategyBase(std::shared_ptr<ServiceClientBase> serviceClient,
                              std::shared_ptr<Core::DeviceInfoBase> deviceInfo) :
        _serviceClient(std::move(serviceClient)), _deviceInfo(std::move(deviceInfo))
    {}

protected:
    /// The session, when it has a player id (or any session, when `needPlayerId` is false).
    std::shared_ptr<ServiceSession> CheckedSession(bool needPlayerId) const;
    std::string ClientIdText() const;
    /// Writes the network, the session's player id and the client id; always true.
    static bool WritePlayer(Core::JsonFragment& request, std::string_view snid, const ServiceSession& session,
                            const std::string& clientId);

    std::shared_ptr<ServiceClientBase> _serviceClient;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
};

} // namespace Corvane::Services::Track
