#pragma once

#include "Core/Controller/Concrete/Store/IStoreController.h"
#include "Core/Controller/Concrete/Store/StorePurchaseCancelledPopupController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Model/Store/PurchaseCurrency.h"
#include "Core/Remote/Web/Social/SocialResponses.h"
#include "Core/Service/Store/PurchaseFlowEvent.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Tracking/ITrackable.h"
#include "Core/View/Interface/Store/IStoreListener.h"
#include "Core/View/Interface/Store/IStoreView.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Quadrel::Core {

class ActiveGameModel;
class CurrentRoomModel;
class IAudioController;
class IBasicPopupManager;
class ICurrencyAnimationService;
class IEventExecutor;
class ILoadingController;
class IPartnerService;
class IPurchaseFlowFactory;
class IVedozoService;
class IVipService;
class ProductsData;
class StoreData;
class StoreTapJoyHelper;
class UserModel;
class VuredModel;

/// The store screen: sells chips and tickets of the products model through the queued purchase flow, takes partner
/// codes and leads to the offer walls and the VIP center. A purchase that went through closes the store, plays the
/// purchase sound, adds the product's VIP points and flies the bought amount into the balance, which the server has
/// credited; a purchase that did not changes nothing.
class StoreController final : public DisposableBaseController<>,
                              public IStoreController,
                              public IStoreListener,
                              public IBackButtonClickable,
                              public ITrackable
{
public:
    StoreController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~StoreController() override;

    bool IsOpaque() const override { return true; }
    bool IsSuperior() const override { return true; }
    /// The store opens only once its prices are matched and it has chip products; otherwise a popup says why.
    bool IsPreconditionsSatisfied() const override;
    Task<> Hide() override;
    void OnAndroidBack() override { OnBackButtonPressed(); }
    std::string TrackingName() const override;

    void OnBackButtonPressed() override;
    void OnVipButtonPressed() override;
    void OnPartnerCodeSubmitted(EStoreSection section, const std::string& partnerCode) override;
    void OnBuyItemButtonClicked(const ProductItem& item) override;
    void OnTapJoyButtonClicked(TapJoy::PlacementType placementType) override;
    void OnStoreTabChanged(EStoreSection section) override;
    void OnCanceledPurchasePopupClosed() override {}

    /// The purchase event as it will be tracked once the reward plays; empty when none waits.
    const AnalyticsEvent& PendingPurchaseEvent() const { return _postPurchaseEvent; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewShown() override;
    void OnViewUnloadStarted() override;

private:
    void ShowAlertPopup(const std::string& message, bool check) const;
    void OnPurchaseSucceeded(const PurchaseFlowEvent::PurchaseFlowResult& result);
    void OnPurchaseFailed(const ErrorPtr& error);
    void PreparePostPurchaseEvent(const std::string& transactionId);
    std::string PurchaseKingdom(const std::string& parentPath) const;
    void PlayChipOrTicketAnimation();
    void OnPostPurchase(PurchaseCurrency currency, std::int64_t amount);
    void OnPartnerCodeSuccess(PartnerType type);
    void OnPartnerCodeFailure(PartnerType type, const ErrorPtr& error);
    void CloseStore();
    void TrackClick(const std::string& productId) const;

    std::shared_ptr<ActiveGameModel> _activeGameModel;
    std::shared_ptr<CurrentRoomModel> _currentRoomModel;
    std::shared_ptr<ILocalTrackingService> _localTrackingService;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<ProductsData> _productsData;
    std::shared_ptr<IEventExecutor> _eventExecutor;
    std::shared_ptr<ILoadingController> _loadingController;
    std::shared_ptr<IBasicPopupManager> _basicPopupManager;
    std::shared_ptr<IAudioController> _audioController;
    std::shared_ptr<UserModel> _userModel;
    std::shared_ptr<StoreData> _storeData;
    std::shared_ptr<IPartnerService> _partnerService;
    std::shared_ptr<IVipService> _vipService;
    std::shared_ptr<ICurrencyAnimationService> _currencyAnimationService;
    std::shared_ptr<ITapJoyService> _tapJoyService;
    std::shared_ptr<IPurchaseFlowFactory> _purchaseFlows;
    std::shared_ptr<VuredModel> _vuredModel;
    std::shared_ptr<IVedozoService> _vedozoService;
    StorePurchaseCancelledPopupController _cancelledPopup;
    std::shared_ptr<StoreTapJoyHelper> _tapJoyHelper;

    std::int64_t _purchasedAmount = 0;
    std::int64_t _purchasedVipAmount = 0;
    PurchaseCurrency _purchasedCurrency = PurchaseCurrency::None;
    AnalyticsEvent _postPurchaseEvent;
};

} // namespace Quadrel::Core
