/*
 * Holds the partner list and turns an entered code into a check with the matching partner.
 * VerifyCode tests the code's length, looks up the partner and hands both to a PartnerTicketEvent,
 * whose outcome is raised again through this service's events together with the partner type.
 * SetPartners has to run first: until then no partner is found and a code fails at once.
 */
#include "Core/Service/Partner/PartnerService.h"

#include "Core/Service/Partner/LogPartnerAttempt.h"
#include "Core/Service/Partner/PartnerTicketEvent.h"
#include "Core/Service/Partner/PartnerValidation.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Strings.h"

#include <algorithm>

namespace Quadrel::Core {

bool PartnerValidation::IsValidPartnerCode(PartnerType partnerType, const std::string& code)
{
    // Counts code points rather than bytes, so a character stored in several bytes counts once.
    const std::size_t length = Runtime::CountCodePoints(code);
    switch (partnerType) {
    case PartnerType::Fizzo:
        return length == Constants::Partner::FizzoCodeFirstValidLength ||
               length == Constants::Partner::FizzoCodeSecondValidLength;
    case PartnerType::Velmora: return length <= Constants::Partner::VelmoraMaxValidLength;
    }
    return false;
}

void PartnerService::SetPartners(std::vector<PartnerData> partnerData)
{
    // The list is replaced as a whole, and before the event is raised, so that handlers calling
    // GetPartner already see the new one.
    _partners = std::move(partnerData);
    _onPartnersReceived.Raise();
}

std::optional<PartnerData> PartnerService::GetPartner(PartnerType partnerType) const
{
    if (!_partners)
        return std::nullopt;
    const auto found =
        std::ranges::find_if(*_partners, [&](const PartnerData& partner) { return partner.Type == partnerType; });
    // The result is a copy and stays valid when SetPartners later replaces the list.
    return found == _partners->end() ? std::nullopt : std::optional(*found);
}

std::string PartnerService::Localized(std::string_view key) const
{
    return _services.Localize ? _services.Localize(key) : std::string(key);
}

void PartnerService::VerifyCode(PartnerType partnerType, const std::string& code)
{
    const auto partner = GetPartner(partnerType);
    // A bad length, an unknown partner and an absent web service all end in the same message,
    // raised before VerifyCode returns.
    if (!PartnerValidation::IsValidPartnerCode(partnerType, code) || !partner || !_services.Web) {
        _onPartnerCodeFailed.Raise(
            partnerType, std::make_shared<Error>(ErrorType::Default, Localized("partner_not_acceptable_code")));
        return;
    }
    const auto ticket = New<PartnerTicketEvent>(PartnerTicketEvent::Services{.Web = _services.Web,
                                                                             .User = _services.User,
                                                                             .RemoteLogger = _services.RemoteLogger,
                                                                             .Salt = _services.Salt,
                                                                             .Localize = _services.Localize},
                                                *partner, code);
    // The operation holds itself until it has reported; what it reports goes out only while this service lives.
    ticket->OnSucceeded.AddForEventLifetime(
        Runtime::Weak(this, [this, partnerType] { _onPartnerCodeSucceed.Raise(partnerType); }));
    ticket->OnFailed.AddForEventLifetime(Runtime::Weak(
        this, [this, partnerType](const ErrorPtr& error) { _onPartnerCodeFailed.Raise(partnerType, error); }));
    // Runs after both handlers are attached, so an outcome reported during Execute itself is not
    // lost.
    ticket->Execute();
}

} // namespace Quadrel::Core
