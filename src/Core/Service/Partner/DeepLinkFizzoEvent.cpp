/*
 * Redeems a partner code taken from a deep link and reports the outcome to the player, the remote
 * log and the event's listeners. Execute checks the partner and the code, then sends the request,
 * whose reply goes to OnRedeemed or Fail. Both paths end in ShowPopup, which completes the source
 * behind PostCloseTask. On success the event is reported before the popup, on failure after the
 * popup has been requested.
 */
#include "Core/Service/Partner/DeepLinkFizzoEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Social/CheckPartnerTicketRequest.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Partner/LogPartnerAttempt.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

namespace {

/// The code is a credential of its reward: the remote log learns only that one came.
constexpr std::string_view MaskedCode = "***";

} // namespace

DeepLinkFizzoEvent::DeepLinkFizzoEvent(Services services, const std::optional<std::string>& url) :
    DeepLinkEvent(url), _s(std::move(services))
{}

void DeepLinkFizzoEvent::RemoteLog(bool isError, std::string message,
                                   std::vector<std::pair<std::string, std::string>> values) const
{
    LogPartnerAttempt(_s.RemoteLogger, isError, std::move(message), std::move(values));
}

void DeepLinkFizzoEvent::Execute()
{
    // Must come before the first possible Fail, because ShowPopup dereferences _closed.
    _closed.emplace();
    // Drops the bool: those who wait learn that the popup was closed, not how the redeeming went.
    PostCloseTask = _closed->GetTask().Then([](bool) {});
    // Kept in a member because OnRedeemed reads its type, currency and amount once the reply is
    // in.
    _partner = _s.Partners ? _s.Partners->GetPartner(PartnerType::Fizzo) : std::nullopt;
    if (!_partner || _partner->TargetUrl.empty()) {
        Fail(WebError(ErrorType::Default, "Reason : Partner data is not valid"));
        return;
    }
    std::string code;
    // A link without parameters and one without the "code" key both leave the code empty and fail
    // below.
    if (DeepLinkParams()) {
        if (const auto found = DeepLinkParams()->find(DeepLinkParamKeyCode); found != DeepLinkParams()->end())
            code = found->second;
    }
    if (code.empty()) {
        Fail(WebError(ErrorType::Default, "Reason : Cant receive param key code"));
        return;
    }
    const std::string channel(Runtime::EnumName(_partner->Type));
    RemoteLog(false, "Partner Campaign Code Entered",
              {{"deeplink", "true"}, {"code", std::string(MaskedCode)}, {"channel", channel}});
    auto request = std::make_shared<CheckPartnerTicketRequest>(_partner->TargetUrl);
    // The supplied clock goes first; the system's UTC time is the fallback.
    const std::int64_t now = _s.NowUnixSeconds ? _s.NowUnixSeconds() : DateTime::UtcNow().ToUnixSeconds();
    request->SetDeepLinkTicket(std::string(BuildInfo::ClientOs()), BuildInfo::BuildNumber(), code,
                               _s.User->UserId.value_or(""), now, _s.PartnerSalt);
    // The callbacks hold Self(this) rather than the raw pointer, as the reply can come after
    // Execute has returned.
    const auto self = Runtime::Self(this);
    _s.Web->SendRequest<CheckPartnerTicketResponse>(
        std::move(request), [self](const CheckPartnerTicketResponse& reply) { self->OnRedeemed(reply); },
        [self](const WebError& error) { self->Fail(error); });
}

void DeepLinkFizzoEvent::OnRedeemed(const CheckPartnerTicketResponse& reply)
{
    const std::string channel(Runtime::EnumName(_partner->Type));
    if (!reply.Success()) {
        // The server's own message goes to the remote log; the player sees the generic text that
        // Fail shows.
        RemoteLog(true, "Partner Campaign Code Failure", {{"error", reply.Message}, {"channel", channel}});
        Fail(WebError(ErrorType::Default, "Reason : Response Status is not 1"));
        return;
    }
    RemoteLog(false, "Partner Campaign Code Rewarded", {{"channel", channel}});
    // Anything other than Ticket is animated as chips.
    const Currency currency = _partner->Currency == PurchaseCurrency::Ticket ? Currency::Ticket : Currency::Chip;
    // Without an animation service a completed task stands in, so the popup step below stays the
    // same.
    const Task<> flyIn = _s.CurrencyAnimation ? _s.CurrencyAnimation->PlayCurrencyAnimation(currency, _partner->Amount)
                                              : Task<>::Completed();
    Logger::Info("[DeepLinkSorrelin]::OnFizzoDeepLinkSuccess:");
    // Listeners hear of the success without waiting for the animation; only the popup waits for
    // it. The message is copied into the callback because reply is just a reference.
    OnEventSucceeded();
    const auto self = Runtime::Self(this);
    flyIn.Callback([self, message = reply.Message](const Task<>&) { self->ShowPopup(message, true); });
}

void DeepLinkFizzoEvent::Fail(const WebError& error)
{
    // Names the partner type directly instead of reading _partner, which is empty when the partner
    // lookup has failed.
    RemoteLog(true, "Partner Campaign Code Failure",
              {{"error", error.ErrorMessage()}, {"channel", std::string(Runtime::EnumName(PartnerType::Fizzo))}});
    Logger::Info("[DeepLinkSorrelin]::OnDeepLinkFailed: " + error.ErrorTitle().value_or("") + ", " +
                 error.ErrorMessage());
    ShowPopup(Util::Localized("generic_error"), false);
    OnEventFailed(std::make_shared<WebError>(error));
}

void DeepLinkFizzoEvent::ShowPopup(const std::string& message, bool closeResult) const
{
    // The button's action captures its own copy of the source, so it does not reach back into the
    // event when clicked.
    const auto closed = *_closed;
    // With no popup to close, the task is completed here; otherwise whoever waits on PostCloseTask
    // would wait forever.
    if (!_s.Popups) {
        closed.TrySetResult(closeResult);
        return;
    }
    _s.Popups->CreateBasicPopup(
        BasicPopupModel::Builder()
            .SetMessage(message)
            .SetRightButton({.Type = PopupButtonType::Check,
                             .ButtonAction = [closed, closeResult] { closed.TrySetResult(closeResult); },
                             .IsDisposableOnAction = true})
            .WithOnTop()
            .Build(),
        false);
}

} // namespace Quadrel::Core
