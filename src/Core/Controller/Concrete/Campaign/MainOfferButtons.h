#pragma once

#include "Core/View/Interface/Campaign/ISpecialOfferButtonListener.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

#include <functional>
#include <memory>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class ICampaignService;
class IContext;
class IMainView;
class RewardCenterButtonController;
class SpecialOfferProxyController;

/// The main screen's reward-center and offer buttons, with the controllers behind them: the main screen's controller
/// hands over its view's moments. A press on the offer button opens that campaign at the player's request, forced
/// past its own show test; the daily bonus goes through `openDailyBonus` when the screen gives one.
class MainOfferButtons final : public ISpecialOfferButtonListener
{
public:
    MainOfferButtons(const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& serviceLocator,
                     Handle<IContext> context, std::function<void()> openDailyBonus = {});
    ~MainOfferButtons() override;

    void OnViewLoaded(IMainView& view);
    void OnViewUnloadStarted();
    void OnLanguageUpdated();
    void OnSpecialOfferButtonPressed(CampaignId campaignId) override;

    const std::shared_ptr<RewardCenterButtonController>& RewardCenter() const { return _rewardCenter; }
    const std::shared_ptr<SpecialOfferProxyController>& SpecialOffer() const { return _specialOffer; }

private:
    std::shared_ptr<ICampaignService> _campaigns;
    std::shared_ptr<RewardCenterButtonController> _rewardCenter;
    std::shared_ptr<SpecialOfferProxyController> _specialOffer;
    std::function<void()> _openDailyBonus;
    Subscriptions _whileLoaded;
};

} // namespace Quadrel::Core
