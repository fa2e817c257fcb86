/*
 * Sends one gift request for an announcement's event id and token and reports the outcome as the
 * event's success or failure. The services come either from the caller or from the locator, and
 * both constructors end in the same members. Only a reply with the Success status counts as a win.
 */
#include "Core/Service/Announcement/ClaimBonusEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Social/CheckGiftByLinkRequest.h"
#include "Core/Remote/Web/Social/SocialResponses.h"
#include "Core/Remote/Web/WebSalts.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"

namespace Quadrel::Core {

// Gathers what Execute needs; the salt for the gift request comes from the platform settings, not
// from the locator.
ClaimBonusEvent::Services
ClaimBonusEvent::Services::FromLocator(const Pellacor::ServiceLocating::IServiceLocator& locator)
{
    return {.User = locator.Get<UserModel>(),
            .Web = locator.Get<IWebService>(),
            .Requests = locator.Get<IRequestService>(),
            .GiftLinkSalt = WebSalts::FromSettings(Platform::Get<Platform::Settings>()).GiftLink};
}

ClaimBonusEvent::ClaimBonusEvent(Services services, std::string eventId, std::string token) :
    _s(std::move(services)), _eventId(std::move(eventId)), _token(std::move(token))
{}

ClaimBonusEvent::ClaimBonusEvent(const Pellacor::ServiceLocating::IServiceLocator& locator, std::string eventId,
                                 std::string token) :
    ClaimBonusEvent(Services::FromLocator(locator), std::move(eventId), std::move(token))
{}

void ClaimBonusEvent::Execute()
{
    // Captured by both callbacks, so the event can still report its outcome after Execute has
    // returned.
    const auto self = Runtime::Self(this);
    // A user without an id is sent as an empty string.
    _s.Web->SendRequest<CheckGiftByLinkResponse>(
        std::make_shared<CheckGiftByLinkRequest>(_s.User->UserId.value_or(""), _eventId, _token, _s.GiftLinkSalt),
        [self](const CheckGiftByLinkResponse& reply) {
            if (reply.Status() == CheckGiftByLinkResponse::ErrorCodes::Success) {
                // A won gift flies in, and the top bar counts from the balance it had before the grant; the fly-in
                // asks for the new balance once it has landed. Asking now would count the gift twice and then drop.
                Logger::Info("OnClaimSuccess Succeed!");
                self->OnEventSucceeded();
            } else {
                // The balance is asked for before the failure is raised. A request that fails
                // without a reply raises the same error but does not ask for the balance.
                if (self->_s.Requests)
                    self->_s.Requests->SendGetChips();
                self->OnEventFailed(std::make_shared<Error>(ErrorType::Default, "OnClaimFail"));
            }
        },
        [self](const WebError&) { self->OnEventFailed(std::make_shared<Error>(ErrorType::Default, "OnClaimFail")); });
}

} // namespace Quadrel::Core
