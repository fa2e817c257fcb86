#pragma once

#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Log/LogService.h"
#include "Packages/CorvaneServices/Log/LogServiceAppender.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"
#include "Packages/CorvaneUserAcquisition/IAttributionSdk.h"
#include "Packages/CorvaneUserAcquisition/UAComplianceRemoteConfig.h"
#include "Packages/CorvaneUserAcquisition/UATrackerBase.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quadrel::Core {

/// The game's way to the maker's kit: the sign-in hand-off and the services the game uses directly.
class ICorvaneService : public virtual Object
{
public:
    /// Makes the player's maker identity the session of every kit web service.
    virtual void Login(std::int64_t vyid, std::string token, std::int64_t userId) = 0;
    /// The game server accepted the login: raises `CorvaneAuthenticated`.
    virtual void GameServerLogin() = 0;

    virtual const std::string& AppId() const = 0;
    virtual std::shared_ptr<Corvane::Services::ServiceClientBase> ServicesCommon() const = 0;
    virtual std::shared_ptr<Corvane::Services::ServicesSettings> ServicesSettings() const = 0;
    virtual std::shared_ptr<Corvane::Core::PreferencesBase> Preferences() const = 0;
    /// The batched remote log.
    virtual std::shared_ptr<Corvane::Services::LogServiceBase> LogService() const = 0;
    /// The kit logger's output into the remote log; entry modifiers added here stamp every record it sends.
    virtual std::shared_ptr<Corvane::Services::LogServiceAppender> LogServiceAppender() const = 0;

    /// Deep links that the attribution SDK resolved, passed on unchanged.
    virtual Event<const Corvane::Metrics::UserAcquisition::AttributionDeepLinkEventArgs&>&
    OnDeeplinkReceivedHandler() = 0;
    /// Switches the user-acquisition tracker on; only when the player's privacy state allows attribution.
    virtual void EnableUAPackage() = 0;
    virtual std::shared_ptr<Corvane::Metrics::UserAcquisition::UAComplianceRemoteConfigProvider>
    ComplianceRemoteConfigProvider() const = 0;
    virtual std::shared_ptr<Corvane::Metrics::UserAcquisition::UATrackerBase> UATracker() const = 0;
};

} // namespace Quadrel::Core
