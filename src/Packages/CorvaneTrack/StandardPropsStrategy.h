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

    std::shared_ptr<ServiceClientBase> _serviceClient;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
};

/// The maker's own network (18), the player id and the client id: the direct client's default.
class Brelin5StandardPropsStrategy final : public StandardPropsStrategyBase
{
public:
    using StandardPropsStrategyBase::StandardPropsStrategyBase;
    using StandardPropsStrategyBase::Write;
    bool Write(Core::JsonFragment& request) override;
};

/// The identity service's game accounts (47), the player id and the client id.
class VyisStandardPropsStrategy final : public StandardPropsStrategyBase
{
public:
    using StandardPropsStrategyBase::StandardPropsStrategyBase;
    using StandardPropsStrategyBase::Write;
    bool Write(Core::JsonFragment& request) override;
};

/// The session's network and user id and the client id.
class Brelin4StandardPropsStrategy final : public StandardPropsStrategyBase
{
public:
    using StandardPropsStrategyBase::StandardPropsStrategyBase;
    using StandardPropsStrategyBase::Write;
    bool Write(Core::JsonFragment& request) override;
};

} // namespace Corvane::Services::Track
