/*
 * Covers the web exchanges with promotion partners: fetching who takes part, redeeming a code, and
 * recording attempts in the remote log. PartnerCheckEvent converts the reply and fills the partner
 * service. PartnerTicketEvent sends one code and ends in success or in a failure that carries text
 * for the player. The details of a failure go to the remote log, while listeners get the localized
 * text.
 */
#include "Core/Service/Partner/PartnerEvents.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Social/CheckPartnerTicketRequest.h"
#include "Core/Remote/Web/Social/PartnerCheckRequest.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Runtime/DateTime.h"

namespace Quadrel::Core {

namespace {

/// Codes are credentials of their reward: the remote log learns that one came, never which.
constexpr const char* MaskedCode = "***";

} // namespace

void LogPartnerAttempt(const std::shared_ptr<Kvr::RemoteLogging::IRemoteLogger>& logger, bool isError,
                       std::string message, std::vector<std::pair<std::string, std::string>> values)
{
    // Callers need no check of their own: a missing logger makes this a no-op.
    if (!logger)
        return;
    constexpr const char* Context = "partner_campaign";
    Corvane::Core::VariantMap parameters;
    // Moving out of the values is fine here, since the vector is this function's own copy.
    for (auto& [key, value] : values)
        parameters.Set(std::move(key), std::move(value));
    if (isError)
        logger->Error(std::move(message), Context, std::move(parameters), nullptr, true);
    else
        logger->Info(std::move(message), Context, std::move(parameters), nullptr, true);
}

PartnerCheckEvent::PartnerCheckEvent(std::shared_ptr<IWebService> web, std::shared_ptr<IPartnerService> partners) :
    _web(std::move(web)), _partners(std::move(partners))
{}

// Keeps the order of the reply, so for entries A, unrecognised, B the result is A, B.
std::vector<PartnerData> PartnerCheckEvent::PartnersOf(const std::vector<PartnerWebData>& entries)
{
    std::vector<PartnerData> list;
    for (const PartnerWebData& entry : entries) {
        const auto type = entry.GetPartnerType();
        if (!type)
            continue;
        // Currency has two outcomes: chips when the entry says so, tickets for everything else.
        list.push_back({.Type = *type,
                        .TargetUrl = entry.TargetUrl,
                        .Currency = entry.IsChip() ? PurchaseCurrency::Chip : PurchaseCurrency::Ticket,
                        .Amount = entry.Amount,
                        .IsShown = entry.IsShown});
    }
    return list;
}

void PartnerCheckEvent::Execute()
{
    // Reported through the failure event, so a missing web service looks to listeners like a reply
    // without a list.
    if (!_web) {
        OnEventFailed(std::make_shared<Error>(ErrorType::Default, "Partners Empty!"));
        return;
    }
    const auto self = Runtime::Self(this);
    _web->SendRequest<PartnerCheckResponse>(
        New<PartnerCheckRequest>(std::string(BuildInfo::ClientOs()), BuildInfo::BuildNumber()),
        [self](const PartnerCheckResponse& reply) { self->OnReply(reply); },
        [self](WebError error) {
            Logger::Info("Partner Check Event: Failed!");
            self->OnEventFailed(std::make_shared<WebError>(std::move(error)));
        });
}

void PartnerCheckEvent::OnReply(const PartnerCheckResponse& reply)
{
    // Returns before the partner service is touched, so the partners and flag from an earlier
    // reply stay in place.
    if (!reply.Partners) {
        Logger::Info("Partner Check Event: Partners NOT Received!");
        OnEventFailed(std::make_shared<Error>(ErrorType::Default, "Partners Empty!"));
        return;
    }
    if (_partners) {
        // Both values come from the same reply and are stored before OnEventSucceeded, so a
        // listener reads them as a matching pair.
        _partners->SetPartners(PartnersOf(*reply.Partners));
        _partners->SetFriendGiftChipStatus(reply.ShowFriendGiftChipPage);
    }
    Logger::Info("Partner Check Event: Partners Received!");
    OnEventSucceeded();
}

// _channel is made from the member _partner, not from the moved-from parameter, so _partner must
// be declared before _channel.
PartnerTicketEvent::PartnerTicketEvent(Services services, PartnerData partner, std::string code) :
    _s(std::move(services)), _partner(std::move(partner)), _code(std::move(code)),
    _channel(Runtime::EnumName(_partner.Type))
{}

std::string PartnerTicketEvent::Localized(std::string_view key) const
{
    // Without a localizer the key itself becomes the text.
    return _s.Localize ? _s.Localize(key) : std::string(key);
}

void PartnerTicketEvent::Execute()
{
    const std::int64_t now = _s.NowUnixSeconds ? _s.NowUnixSeconds() : DateTime::UtcNow().ToUnixSeconds();
    // Logged before the web service is checked, so an attempt that cannot be sent still leaves its
    // "Entered" record.
    RemoteLog(false, "Partner Campaign Code Entered", {{"code", MaskedCode}, {"channel", _channel}});
    if (!_s.Web) {
        // Takes the same route as a failed request, so listeners get the usual refusal text.
        OnTransportFailure(WebError());
        return;
    }
    auto request = New<CheckPartnerTicketRequest>(_partner.TargetUrl);
    // The ticket is built from the client, the code, the user id, the time and the salt; a missing
    // user or id is replaced by the fallback text.
    request->SetTicket(std::string(BuildInfo::ClientOs()), BuildInfo::BuildNumber(), _code,
                       _s.User ? _s.User->UserId.value_or("") : "", now, _s.Salt);
    // Captured by both callbacks because the reply may arrive once Execute is over.
    const auto self = Runtime::Self(this);
    _s.Web->SendRequest<CheckPartnerTicketResponse>(
        std::move(request), [self](const CheckPartnerTicketResponse& reply) { self->OnReply(reply); },
        [self](const WebError& error) { self->OnTransportFailure(error); });
}

void PartnerTicketEvent::OnReply(const CheckPartnerTicketResponse& reply)
{
    if (reply.Success()) {
        RemoteLog(false, "Partner Campaign Code Rewarded", {{"channel", _channel}});
        OnEventSucceeded();
        return;
    }
    // The server's message is only logged. Listeners get a text chosen by the reply's status:
    // MessageKey turns the status into a key, and Localized turns that into words.
    RemoteLog(true, "Partner Campaign Code Failure", {{"error", reply.Message}, {"channel", _channel}});
    const auto key = CheckPartnerTicketResponse::MessageKey(reply.GetStatus());
    OnEventFailed(std::make_shared<WebError>(ErrorType::PartnerVerificationError, Localized(key)));
}

void PartnerTicketEvent::OnTransportFailure(const WebError& error)
{
    // The transport error's own message is kept here alone; the event below carries the general
    // refusal text in its place.
    RemoteLog(true, "Partner Campaign Code Failure",
              {{"error", error.ErrorMessage()}, {"code", MaskedCode}, {"channel", _channel}});
    ErrorPtr failure;
    // Localizing may throw, and an exception leaving here would skip OnEventFailed and leave
    // listeners without an outcome.
    try {
        failure =
            std::make_shared<WebError>(ErrorType::PartnerVerificationError, Localized("partner_not_acceptable_code"));
    } catch (const std::exception& localizing) {
        Logger::Warn(std::string("[PartnerTicketEvent] the refusal's text could not be made: ") + localizing.what());
        // A plain WebError without the localized text still lets the event end as failed.
        failure = std::make_shared<WebError>();
    }
    OnEventFailed(std::move(failure));
}

} // namespace Quadrel::Core
