/*
 * Fills a popup slot with the lobby interstitial instead of a view. Show marks the slot active,
 * runs the caller's callback and tries to display the ad; Close ends the slot, reached either from
 * the service's ad-closed event or straight from Show when no ad came up. `_showing` is what
 * IsActive reports and also what keeps the close from being announced twice.
 */
#include "Core/Controller/Concrete/Campaign/InterstitialAdController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Campaign/CampaignBase.h"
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
#include "Runtime/Handle.h"

namespace Quadrel::Core {

// The lobby's interstitial

InterstitialAdController::InterstitialAdController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                   const std::shared_ptr<IControllerListener>& owner,
                                                   CampaignPtr /*campaign*/) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner),
    _interstitials(serviceLocator->Get<IInterstitialAdService>())
{}

bool InterstitialAdController::CanShow()
{
    return _interstitials && _interstitials->CanShowInterstitial(InterstitialPlacement::PlacementType::Lobby);
}

Task<> InterstitialAdController::Show(std::function<void()> callback)
{
    const auto pin = Self(this);
    _showing = true;
    if (callback)
        callback();
    if (_interstitials) {
        // Listening starts before the display attempt, so a close raised during that attempt is
        // heard too.
        _adClosed.Add(_interstitials->OnAdClosed(), this, &InterstitialAdController::Close);
        // The returned task is already complete while the ad is still up; the end of the slot is
        // told by OnViewClosed, not by this task.
        if (_interstitials->TryDisplayInterstitial(InterstitialPlacement::PlacementType::Lobby))
            return Task<>::Completed();
    }
    Close();
    return Task<>::Completed();
}

void InterstitialAdController::Close()
{
    const auto pin = Self(this);
    _adClosed.Clear();
    // If the ad-closed event arrives inside the display attempt and the attempt then returns
    // false, Close runs twice: the first call raises the event, the second finds `_showing` false
    // and returns.
    if (!std::exchange(_showing, false))
        return;
    // No view came up: the queue hears the close as it would a popup's, and the slot is done.
    OnViewClosed().Raise();
    Dispose();
}

} // namespace Quadrel::Core
