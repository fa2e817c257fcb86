/*
 * Sends the event id and token of a gift link to the web service and shows the reply in a popup.
 * Two results leave this code: the event's own success or failure, reported as soon as the reply
 * is handled, and the close task, which usually waits for the popup's button. Every reply counts
 * as a success of the event, even an expired gift; whether chips were won decides the message and
 * the close result.
 */
#include "Core/Remote/Events/DeepLink/DeepLinkGiftByLinkEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Events/DeepLink/DeepLinkParameter.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Social/CheckGiftByLinkRequest.h"
#include "Core/Remote/Web/Social/SocialResponses.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/Util.h"

#include <cstdint>

namespace Quadrel::Core {

DeepLinkGiftByLinkEvent::DeepLinkGiftByLinkEvent(const std::string& url, Services services) :
    DeepLinkEvent(url), _services(std::move(services))
{}

void DeepLinkGiftByLinkEvent::Execute()
{
    // Set before the first check, since the failure path below completes this same task.
    PostCloseTask = _closed.GetTask();
    const auto eventId = DeepLinkParameter(*this, DeepLinkParamKeyEventId);
    const auto token = DeepLinkParameter(*this, DeepLinkParamKeyToken);
    if (!eventId || !token || !_services.Web) {
        OnDeeplinkFailed(WebError(ErrorType::Default, "Deep Link GiftByLink Failed : Cant receive params"));
        return;
    }
    const std::string uid = _services.User && _services.User->UserId ? *_services.User->UserId : "";
    // The callbacks can run after Execute has returned, so they reach the event through self
    // instead of a bare this.
    const auto self = Runtime::Self(this);
    _services.Web->SendRequest<CheckGiftByLinkResponse>(
        New<CheckGiftByLinkRequest>(uid, *eventId, *token, _services.GiftLinkSalt),
        [self](CheckGiftByLinkResponse reply) { self->OnDeeplinkSuccess(reply); },
        [self](WebError error) { self->OnDeeplinkFailed(error); });
}

void DeepLinkGiftByLinkEvent::OnDeeplinkFailed(const Error& error)
{
    // Only a WebError has a title; for another error the log shows an empty one.
    const auto* webError = dynamic_cast<const WebError*>(&error);
    Logger::Error("[DeeplinkGiftByLinkEvent]::OnDeeplinkFail. Reason {0}, {1}",
                  webError ? webError->ErrorTitle().value_or("") : "", error.ErrorMessage());
    // Without this, code waiting on PostCloseTask would go on waiting, as no popup is shown on
    // failure.
    _closed.TrySetResult(false);
    OnEventFailed(std::make_shared<Error>(error.Type(), error.ErrorMessage()));
}

void DeepLinkGiftByLinkEvent::OnDeeplinkSuccess(const CheckGiftByLinkResponse& reply)
{
    Logger::Info("[DeeplinkGiftByLinkEvent]::OnDeeplinkSuccess {0}", reply.ToString());
    using enum CheckGiftByLinkResponse::ErrorCodes;
    const auto outcome = reply.Status();
    const std::string prize = Util::ChipFormat(reply.Prize);
    std::string message;
    switch (outcome) {
    case Success: message = Util::LocalizedFormat("social_media_chips_win_1", reply.UserCount, prize); break;
    case EventExpired: message = Util::Localized("social_media_chips_expired"); break;
    case AlreadyTaken: message = Util::Localized("social_media_chips_win_3"); break;
    case NoGiftsLeft: message = Util::LocalizedFormat("social_media_chips_win_2", reply.UserCount, prize); break;
    // A status not listed above still gets a popup, with the general error text.
    default: message = Util::Localized("generic_error"); break;
    }
    const auto self = Runtime::Self(this);
    // Copied because the button is pressed later, when the reply may no longer exist.
    const std::int64_t chips = reply.Prize;
    BasicPopupButton check{.Type = PopupButtonType::Check,
                           .ButtonAction =
                               [self, won = outcome == Success, chips] {
                                   // An expired gift closes with false at once. A won gift without
                                   // an animation service closes with true, just without the
                                   // fly-in.
                                   if (!won || !self->_services.CurrencyAnimation) {
                                       self->_closed.TrySetResult(won);
                                       return;
                                   }
                                   // The close task waits for the animation to end, and its result
                                   // is true whatever the finished task reports.
                                   self->_services.CurrencyAnimation->PlayCurrencyAnimation(Currency::Chip, chips)
                                       .Callback([self](const Task<>&) { self->_closed.TrySetResult(true); })
                                       .Forget();
                               },
                           .IsDisposableOnAction = true};
    if (_services.Popups) {
        _services.Popups->CreateBasicPopup(BasicPopupModel::Builder()
                                               .SetMessage(std::move(message))
                                               .SetRightButton(std::move(check))
                                               .WithOnTop()
                                               .Build(),
                                           false);
    } else {
        // With no popup there is no button to press, so the task is ended here, with false even
        // for a won gift.
        _closed.TrySetResult(false);
    }
    // Reached while the popup may still be open; only the close task follows the button.
    OnEventSucceeded();
}

} // namespace Quadrel::Core
