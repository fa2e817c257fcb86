/*
 * Runs one feedback popup from load to hide: the view feeds text into the shared feedback model, a
 * press turns that model into a single send operation, and the outcome events decide which message
 * popup follows. A non-null _send marks the sending state and blocks further presses until
 * OnCompleted clears it. Success closes the popup through the context, while failure leaves it
 * open for another try. _given carries the opener's data across such tries and lasts until Hide.
 */
#include "Core/Controller/Concrete/Feedback/FeedbackController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Feedback/FeedbackEvent.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

// An empty makeSend is replaced by a factory that holds the service locator through a handle and
// locks it for each send. Once the locator is gone the factory yields null, which
// OnSendFeedbackPressed takes as nothing to send.
FeedbackController::FeedbackController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context,
                                       bool authenticated, SendFactory makeSend) :
    DisposableBaseController(serviceLocator, std::move(context)), _authenticated(authenticated),
    _makeSend(std::move(makeSend)), _popups(serviceLocator->Get<IBasicPopupManager>()),
    _user(serviceLocator->Get<UserModel>()), _feedback(serviceLocator->Get<FeedbackModel>()),
    _tracking(serviceLocator->Get<ITrackService>()), _localTracking(serviceLocator->Get<ILocalTrackingService>()),
    _device(serviceLocator->Get<TarvoDeviceInfo>())
{
    ViewName = Core::ViewName::FeedbackView;
    if (!_makeSend)
        _makeSend = [locator = Handle<ServiceLocator>(serviceLocator),
                     authenticated]() -> std::shared_ptr<QueueableEvent<>> {
            const auto live = locator.Lock();
            return live ? New<FeedbackEvent>(*live, authenticated, false) : nullptr;
        };
}

Task<std::optional<ViewData>> FeedbackController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<IFeedbackView>(Core::ViewName::FeedbackView, SortingOrder);
    if (const auto view = As<IFeedbackView>(data.View.Lock()))
        view->SetListener(Handle<IFeedbackListener>(this));
    co_return data;
}

void FeedbackController::OnViewShown()
{
    // The capture happens only while _given is empty. If the popup is shown again after a failed
    // send, the emptied model therefore cannot overwrite the origin and screenshot taken at the
    // first show.
    BaseController::OnViewShown();
    if (_feedback && !_given)
        _given = Given{.Origin = _feedback->Origin, .ScreenShot = _feedback->ScreenShotBytes};
    if (const auto view = ViewAs<IFeedbackView>())
        view->SetContent(_user && _user->Email ? *_user->Email : std::string());
}

Task<> FeedbackController::Hide()
{
    // The pin keeps this object alive through the rest of the method, in case hiding drops the
    // last outside owner. The model is cleared as soon as the base call returns its task, without
    // waiting for that task to finish.
    const auto pin = Self(this);
    Task<> hidden = DisposableBaseController::Hide();
    if (_feedback)
        _feedback->Clear();
    _given.reset();
    return hidden;
}

// OnSendFeedbackPressed takes no text of its own and reads the message from the model, so what the
// player typed has to pass through here first. Without a model the answer is false.
bool FeedbackController::ValidateMailAndMessage(const std::string& email, const std::string& message)
{
    return _feedback && _feedback->SetEmailAndMessage(email, message, false);
}

void FeedbackController::OnSendFeedbackPressed()
{
    if (_send || !_feedback)
        return;
    // A failed send empties the model; what the opener gave goes out again with the retry.
    if (_given) {
        _feedback->Origin = _given->Origin;
        _feedback->ScreenShotBytes = _given->ScreenShot;
    }
    _send = _makeSend();
    if (!_send)
        return;
    // Kept for the tracking call in OnSucceeded, which needs the text after the operation has run.
    _sentMessage = _feedback->Message;
    _whileSending.Add(_send->OnSucceeded, this, &FeedbackController::OnSucceeded);
    _whileSending.Add(_send->OnFailed, this, &FeedbackController::OnFailed);
    _whileSending.Add(_send->OnCompleted, this, &FeedbackController::OnCompleted);
    // The events are wired before Execute because the outcome may arrive during the call.
    // OnCompleted then resets _send and a success closes the popup, so the local copies keep both
    // the operation and this controller alive until Execute returns.
    const auto pin = Self(this);
    const auto send = _send;
    send->Execute();
}

void FeedbackController::OnSucceeded()
{
    ShowPopup("feedback_send_success", true);
    // Tracked before Close, since unloading the view clears _sentMessage. With session id abc the
    // class reads send_feedback:abc; without one it ends at the colon.
    if (_tracking)
        _tracking->Track({.Counter = "click",
                          .Kingdom = _localTracking ? _localTracking->GetParentPath().value_or("") : "",
                          .Phylum = "feedback",
                          .Class = "send_feedback:" + (_user && _user->SessionId ? *_user->SessionId : ""),
                          .Family = _user ? _user->Genus() : "",
                          .Genus = _sentMessage,
                          .Attribute = _device ? _device->GetDeviceIdForTaxonomy()
                                               : std::string(TarvoDeviceInfo::UnknownTaxonomyId)});
    Close();
}

void FeedbackController::OnFailed(const ErrorPtr& error)
{
    // A null error counts as an ordinary failure and gets the general message.
    const bool limit = error && error->Type() == ErrorType::FeedbackLimitReached;
    ShowPopup(limit ? "feedback_limit_reached" : "feedback_send_error", false);
}

void FeedbackController::OnCompleted()
{
    if (!_send)
        return;
    // Dropping _send is what lets the next press through and turns IsSending false again. The
    // guard above makes a repeated completion harmless.
    _whileSending.Clear();
    _send.reset();
}

void FeedbackController::ShowPopup(const std::string& term, bool check)
{
    if (!_popups)
        return;
    BasicPopupButton button{.Type = check ? PopupButtonType::Check : PopupButtonType::Close,
                            .IsDisposableOnAction = true};
    _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                  .SetMessage(Util::Localized(term))
                                  .SetRightButton(std::move(button))
                                  .WithBackground()
                                  .WithOnTop()
                                  .Build(),
                              false);
}

void FeedbackController::OnPopupCloseButtonPressed()
{
    Close();
}

void FeedbackController::Close()
{
    // Closing goes through the context, under the key this popup is registered with. If the
    // context is already gone, the controller hides itself, and nobody waits for that task.
    if (const auto context = Context.Lock())
        context->Close<IFeedbackController>();
    else
        Hide().Forget();
}

} // namespace Quadrel::Core
