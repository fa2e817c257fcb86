/*
 * Checks one code against the partner's own URL and ends in the success or failure of the base
 * event. Execute logs the attempt, builds the request and gives the web service two callbacks,
 * which lead to OnReply or OnTransportFailure. Both write to the remote log before they report the
 * outcome.
 */
#include "Core/Service/Partner/PartnerTicketEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Social/CheckPartnerTicketRequest.h"
#include "Core/Remote/Web/Social/PartnerCheckRequest.h"
#include "Core/Service/Partner/LogPartnerAttempt.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Runtime/DateTime.h"

namespace Quadrel::Core {

namespace {

/// Codes are credentials of their reward: the remote log learns that one came, never which.
constexpr const char* MaskedCode = "***";

} // namespace

// The channel is read from the member _partner, because the parameter has been moved from by then.
// This relies on _partner being declared before _channel.
PartnerTicketEvent::PartnerTicketEvent(Services services, PartnerData partner, std::string code) :
    _s(std::move(services)), _partner(std::move(partner)), _code(std::move(code)),
    _channel(Runtime::EnumName(_partner.Type))
{}

std::string PartnerTicketEvent::Localized(std::string_view key) const
{
    return _s.Localize ? _s.Localize(key) : std::string(key);
}

void PartnerTicketEvent::Execute()
{
    const std::int64_t now = _s.NowUnixSeconds ? _s.NowUnixSeconds() : DateTime::UtcNow().ToUnixSeconds();
    RemoteLog(false, "Partner Campaign Code Entered", {{"code", MaskedCode}, {"channel", _channel}});
    // The attempt is already logged here, so a missing web service shows up in the log as an
    // attempt followed by a failure.
    if (!_s.Web) {
        OnTransportFailure(WebError());
        return;
    }
    auto request = New<CheckPartnerTicketRequest>(_partner.TargetUrl);
    request->SetTicket(std::string(BuildInfo::ClientOs()), BuildInfo::BuildNumber(), _code,
                       _s.User ? _s.User->UserId.value_or("") : "", now, _s.Salt);
    // The callbacks hold this reference, which keeps the event alive until a reply comes even
    // after the code that started it has dropped its own pointer.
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
    RemoteLog(true, "Partner Campaign Code Failure", {{"error", reply.Message}, {"channel", _channel}});
    // The status picks the text for the player, while the server's raw message goes to the log.
    const auto key = CheckPartnerTicketResponse::MessageKey(reply.GetStatus());
    OnEventFailed(std::make_shared<WebError>(ErrorType::PartnerVerificationError, Localized(key)));
}

void PartnerTicketEvent::OnTransportFailure(const WebError& error)
{
    RemoteLog(true, "Partner Campaign Code Failure",
              {{"error", error.ErrorMessage()}, {"code", MaskedCode}, {"channel", _channel}});
    ErrorPtr failure;
    // Localize is a supplied function and may throw. The failure must still be reported, or the
    // caller would wait for an outcome that does not come, so an error without the localised text
    // takes its place.
    try {
        failure =
            std::make_shared<WebError>(ErrorType::PartnerVerificationError, Localized("partner_not_acceptable_code"));
    } catch (const std::exception& localizing) {
        Logger::Warn(std::string("[PartnerTicketEvent] the refusal's text could not be made: ") + localizing.what());
        failure = std::make_shared<WebError>();
    }
    OnEventFailed(std::move(failure));
}

} // namespace Quadrel::Core
