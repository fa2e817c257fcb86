#pragma once

#include "Core/Model/Store/PaymentInfoModel.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/Service/Store/IBillingService.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace Quadrel::Core {

class IBasicPopupManager;
class ITrackService;
class TarvoDeviceInfo;
class UserModel;

/// Where a purchase was started.
enum class PurchaseLocation {
    AutoCampaign = 0,
    ChipOffer = 1,
    SubPackage = 2,
    DailyBonus = 3,
    Store = 4,
    FortuneWheel = 5
};
QUADREL_ENUM(PurchaseLocation, AutoCampaign, ChipOffer, SubPackage, DailyBonus, Store, FortuneWheel)

/// What the purchase operations are built from. The ad configuration and the reward center come as functions, so
/// that the features that own them hand them in.
struct StoreServices
{
    std::shared_ptr<IWebService> Web;
    std::shared_ptr<UserModel> User;
    std::shared_ptr<IBasicPopupManager> Popups;
    std::shared_ptr<ITrackService> Tracking;
    std::shared_ptr<TarvoDeviceInfo> Device;
    std::shared_ptr<ProductsData> Products;
    std::shared_ptr<IBillingService> Billing;
    std::shared_ptr<PaymentInfoModel> PaymentInfo;
    std::string PaymentInfoSalt;
    /// The attribution SDK's purchase record: event name, price, currency code, product id.
    std::function<void(const std::string&, double, const std::string&, const std::string&)> TrackPurchase;
    /// The operation that fetches the ad configuration again.
    std::function<QueueableEventPtr()> MakeAdStatusEvent;
    /// Reloads the reward center.
    std::function<Task<>()> InitializeRewardCenter;
};

} // namespace Quadrel::Core
