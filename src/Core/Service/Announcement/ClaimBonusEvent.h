#pragma once

#include "Core/Utils/Events/QueueableEvent.h"

#include <memory>
#include <string>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IRequestService;
class IWebService;
class UserModel;

/// Collects the chips of a special-day or welcome announcement through the gift request of shared links. The claim
/// succeeds only when the gift was won; the caller then flies the chips in, and the fly-in asks for the balance once
/// it has landed. Any other answer asks for the balance at once, since the server may still have credited chips.
class ClaimBonusEvent final : public QueueableEvent<>
{
public:
    struct Services
    {
        std::shared_ptr<UserModel> User;
        std::shared_ptr<IWebService> Web;
        std::shared_ptr<IRequestService> Requests;
        std::string GiftLinkSalt;

        /// From the master context and the packaged settings.
        static Services FromLocator(const Pellacor::ServiceLocating::IServiceLocator& locator);
    };

    ClaimBonusEvent(Services services, std::string eventId, std::string token);
    ClaimBonusEvent(const Pellacor::ServiceLocating::IServiceLocator& locator, std::string eventId, std::string token);

    void Execute() override;

private:
    Services _s;
    std::string _eventId;
    std::string _token;
};

} // namespace Quadrel::Core
