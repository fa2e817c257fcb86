#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/DailyBonus/DailyBonusData.h"
#include "Core/Model/UserFeatures/ExpBoostModel.h"
#include "Core/Service/Ad/RewardedVideoTypes.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusListener.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusOfferListener.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusOfferView.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusView.h"

#include <optional>

namespace Quadrel::Core {

class IBasicPopupManager;
class IDailyBonusService;
class IEventExecutor;
class ILoadingController;
class IPrefs;
class IPurchaseFlowFactory;
class IUserFeatureService;
class IVipService;
class ProductsData;
class UserModel;

/// The extra-chip offer, shown by the queue right after the daily bonus popup at most once a day: buys the package
/// that multiplies the daily bonus for some days.
class DailyBonusOfferController final : public BaseCampaignController, public IDailyBonusOfferListener
{
public:
    static constexpr TimeSpan StoreNotReady = TimeSpan::FromSeconds(7);
    static constexpr double HoursBetweenShows = 24.0;
    /// The free chips that the offer's popup promises.
    static constexpr std::int32_t OfferChipAmount = 20'000;

    DailyBonusOfferController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                              const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);

    bool CanShow() override;
    void OnCloseButtonPressed() override;
    void OnPurchaseButtonPressed() override;

    /// The preference that holds when the offer was last shown, in Unix seconds.
    static std::string LastShownKey(const std::string& userId);

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    std::string UserId() const;

    CampaignPtr _campaign;
    std::shared_ptr<IUserFeatureService> _features;
    std::shared_ptr<ProductsData> _products;
    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<IEventExecutor> _executor;
    std::shared_ptr<IPurchaseFlowFactory> _purchaseFlows;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<IDailyBonusService> _dailyBonus;
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IVipService> _vip;
    std::optional<ProductItem> _product;
    DailyBonusExtraChipOffer _offer;
};

} // namespace Quadrel::Core
