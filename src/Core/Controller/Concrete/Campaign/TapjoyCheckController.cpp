/*
 * Announces uncollected offer-wall rewards in a message popup and claims them when its button is
 * pressed. Show reads the amounts only for the text, while Collect plays what the claim itself
 * returns. The _showing flag spans the time from Show to Close, and both Collect and Close do
 * nothing without it. As the controller has no view, Close raises the closed event itself and then
 * disposes the controller.
 */
#include "Core/Controller/Concrete/Campaign/TapjoyCheckController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Ad/IRewardedAdService.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Interstitial/IInterstitialAdService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/TapJoy/ITapJoyService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

// Offer-wall rewards

TapjoyCheckController::TapjoyCheckController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                             const std::shared_ptr<IControllerListener>& owner) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner),
    _tapJoyService(serviceLocator->Get<ITapJoyService>()), _popups(serviceLocator->Get<IBasicPopupManager>()),
    _requests(serviceLocator->Get<IRequestService>())
{}

bool TapjoyCheckController::CanShow()
{
    return _tapJoyService && _tapJoyService->HasUnclaimedReward();
}

std::string TapjoyCheckController::RewardText(std::int64_t chips, std::int64_t tickets)
{
    std::string text;
    if (chips > 0)
        text = Util::NumberToString(chips) + R"( <sprite="icons" index=5>)";
    if (tickets > 0) {
        // The separator goes in only when a chip part precedes it, so tickets alone do not start
        // with " & ". Two amounts below 1 give an empty text.
        if (!text.empty())
            text += " & ";
        text += Util::NumberToString(tickets) + R"( <sprite="icons" index=3>)";
    }
    return text;
}

Task<> TapjoyCheckController::Show(std::function<void()> callback)
{
    const auto pin = Self(this);
    // Set before the callback, so that IsActive already answers true to anything the callback
    // runs, and because Close does nothing without it.
    _showing = true;
    if (callback)
        callback();
    const auto rewards = _tapJoyService ? _tapJoyService->Rewards() : std::map<std::string, std::int64_t>{};
    // A reward key missing from the map counts as 0.
    const auto amount = [&rewards](std::string_view key) {
        const auto found = rewards.find(std::string(key));
        return found == rewards.end() ? std::int64_t{0} : found->second;
    };
    const std::int64_t chips = amount(ChipKey);
    const std::int64_t tickets = amount(TicketKey);
    // Nothing to announce, or no way to announce it: closing right away still raises the closed
    // event, so the queue is not left waiting.
    if ((chips < 1 && tickets < 1) || !_popups) {
        Close();
        return Task<>::Completed();
    }
    // The task returned below is already complete: awaiting Show does not wait for the player's
    // press. The button's action holds the controller weakly.
    _popups->CreateBasicPopup(
        BasicPopupModel::Builder()
            .SetMessage(Util::LocalizedFormat("offerwall_rewarded_pop_up_text", RewardText(chips, tickets)))
            .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check,
                                             .ButtonAction = Weak(this, [this] { Collect(); }),
                                             .IsDisposableOnAction = true})
            .WithOnTop()
            .WithBackground()
            .Build(),
        false);
    return Task<>::Completed();
}

void TapjoyCheckController::Collect()
{
    const auto pin = Self(this);
    if (!_showing)
        return;
    auto rewards = _tapJoyService ? _tapJoyService->ClaimRewards() : std::vector<std::pair<Currency, std::int64_t>>{};
    // Without the animation service nothing can fly in, so only the fresh balance is requested.
    if (!rewards.empty() && !CurrencyAnimationService) {
        if (_requests)
            _requests->SendGetChips();
    } else if (!rewards.empty()) {
        // The later rewards fly in first; the queue waits for the first one, which brings the fresh balance.
        while (rewards.size() > 1) {
            // With rewards A, B and C, C and then B start here unawaited; A is left for the call
            // below, whose task is the one waited for.
            CurrencyAnimationService->PlayCurrencyAnimation(rewards.back().first, rewards.back().second).Forget();
            rewards.pop_back();
        }
        const Task<> landed =
            CurrencyAnimationService->PlayCurrencyAnimation(rewards.front().first, rewards.front().second);
        SetPostCloseTask(landed);
        // The callback captures the request service rather than the controller, because Close
        // below disposes the controller before the animation has landed.
        landed
            .Callback([requests = _requests](const Task<>&) {
                if (requests)
                    requests->SendGetChips();
            })
            .Forget();
    }
    Close();
}

void TapjoyCheckController::Close()
{
    const auto pin = Self(this);
    // The flag is cleared before the event is raised, so a listener that leads back into Close
    // returns here instead of raising it twice.
    if (!std::exchange(_showing, false))
        return;
    // The notice is the message popup's: the queue hears this close as it would a popup's view closing.
    OnViewClosed().Raise();
    Dispose();
}

} // namespace Quadrel::Core
