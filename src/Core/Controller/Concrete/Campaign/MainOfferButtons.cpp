/*
 * Ties the main screen's reward-center button and special-offer button to the controllers that
 * drive them. The owner calls OnViewLoaded with the live view and OnViewUnloadStarted before it
 * goes; between the two, campaign proxies flow from the campaign service into the special-offer
 * controller. Presses come back through the listener interface and open a campaign.
 */
#include "Core/Controller/Concrete/Campaign/MainOfferButtons.h"

#include "Core/Controller/Concrete/Campaign/SpecialOfferProxyController.h"
#include "Core/Controller/Concrete/RewardCenter/RewardCenterButtonController.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/RewardCenter/IRewardCenterService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/View/Interface/Lobby/IMainView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

MainOfferButtons::MainOfferButtons(const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& serviceLocator,
                                   Handle<IContext> context, std::function<void()> openDailyBonus) :
    _campaigns(serviceLocator->Get<ICampaignService>()),
    _rewardCenter(New<RewardCenterButtonController>(
        serviceLocator->Get<UserModel>(), serviceLocator->Get<IRewardCenterService>(),
        serviceLocator->Get<ITrackService>(), serviceLocator->Get<ILoadingController>(), std::move(context))),
    _specialOffer(New<SpecialOfferProxyController>()), _openDailyBonus(std::move(openDailyBonus))
{}

MainOfferButtons::~MainOfferButtons() = default;

void MainOfferButtons::OnViewLoaded(IMainView& view)
{
    _rewardCenter->SetButtonView(view.RewardCenterButton());
    _rewardCenter->OnViewLoaded();
    const auto button = view.SpecialOfferButton();
    // The listener can be set only on a button that still exists, while the controller below is
    // given the handle either way.
    if (const auto live = button.Lock())
        live->SetListener(Handle<ISpecialOfferButtonListener>(this));
    _specialOffer->SetButtonView(button);
    if (!_campaigns)
        return;
    // The current proxies are filled in first, as the subscription below brings only later
    // changes; without it the button would wait for the next update.
    _specialOffer->Fill(_campaigns->GetProxies());
    _whileLoaded.Add(_campaigns->OnProxyUpdated(), this,
                     [this](std::vector<CampaignProxy> proxies) { _specialOffer->Fill(proxies); });
}

void MainOfferButtons::OnViewUnloadStarted()
{
    // Updates are cut off first, so that none can call Fill on the special-offer controller once
    // it has been disposed.
    _whileLoaded.Clear();
    _rewardCenter->OnViewUnloadStarted();
    _specialOffer->Dispose();
}

void MainOfferButtons::OnLanguageUpdated()
{
    _rewardCenter->OnLanguageUpdated();
    _specialOffer->OnLanguageUpdated();
}

void MainOfferButtons::OnSpecialOfferButtonPressed(CampaignId campaignId)
{
    // When the screen gave no `openDailyBonus`, the daily bonus falls through and opens through
    // the campaign service like the other campaigns.
    if (campaignId == CampaignId::DailyBonusCampaign && _openDailyBonus) {
        _openDailyBonus();
        return;
    }
    if (_campaigns)
        _campaigns->PlayerRequestsCampaignOpen(campaignId, true);
}

} // namespace Quadrel::Core
