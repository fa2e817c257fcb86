#pragma once

#include "Core/Service/Messaging/IMessagingService.h"
#include "Packages/CorvaneServices/Messaging/MessagingService.h"
#include "Packages/CorvaneServices/Messaging/MessagingServiceBase.h"

#include <functional>

namespace Quadrel::Core {

/// The game's adapter over the kit's messaging client: plain answers for the e-mail linking and consent screens.
class MessagingService final : public IMessagingService
{
public:
    /// `localeName` gives the current culture's name ("tr-TR"); by default the one of the game's language.
    explicit MessagingService(std::shared_ptr<Corvane::Services::MessagingServiceBase> messaging,
                              std::function<std::string()> localeName = nullptr);

    Task<bool> SaveEmailContact(std::string email, std::string ipAddress) override;
    Task<ShowConsentStatus> GetShowConsentStatus(std::string email, std::string ipAddress) override;
    Task<bool> SetConsentStatus(std::int64_t userId, std::string email, bool accepted) override;
    Task<bool> GetOptInStatus() override;

private:
    std::shared_ptr<Corvane::Services::MessagingServiceBase> _messaging;
    std::function<std::string()> _localeName;
};

} // namespace Quadrel::Core
