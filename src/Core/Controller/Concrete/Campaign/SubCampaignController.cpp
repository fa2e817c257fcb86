/*
 * Picks up to three products of the campaign's package and shows them under a localised text with
 * the player's name in it. LoadView fetches the view and fills it before returning it, and
 * OnViewLoaded then reports the showing. Button presses, the purchase and its tracking run in the
 * base class, which is told here to track the purchase before the popup hides.
 */
#include "Core/Controller/Concrete/Campaign/SubCampaignController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/Campaign/JustForYouCampaignClaimEvent.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Store/IPurchaseFlowFactory.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Tracking/LocalTrackingService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

std::string AsciiUpper(std::string text)
{
    // Only a to z are changed, so the result does not depend on the locale and the bytes of other
    // characters pass through untouched.
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    return text;
}

} // namespace

// The sub-package offer

SubCampaignController::SubCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                             const std::shared_ptr<IControllerListener>& owner,
                                             std::shared_ptr<RemoteCampaignBase> campaign) :
    RemoteCampaignController(serviceLocator, owner, std::move(campaign), PurchaseLocation::SubPackage),
    _settings(serviceLocator->Get<SettingsModel>())
{
    ViewName = Core::ViewName::SubPackageCampaign;
}

std::vector<ProductItem> SubCampaignController::OfferedProducts(const std::vector<ProductItem>& package)
{
    std::vector<ProductItem> offered;
    // The loop starts at 1 to pass over the first product: a package of A, B, C, D, E offers B, C
    // and E. A single product A is still offered, through the last-product step below.
    for (std::size_t i = 1; i < 3 && i < package.size(); ++i)
        offered.push_back(package[i]);
    if (!package.empty())
        offered.push_back(package.back());
    return offered;
}

std::string SubCampaignController::DescriptionKey(const std::vector<ProductItem>& package)
{
    // A campaign value that is not a string counts as empty. "summer" gives the key
    // "specialOfferText_SUMMER"; an empty value gives the bare prefix.
    const std::string campaign =
        package.empty() || !package.front().Campaign.IsString() ? "" : package.front().Campaign.AsString();
    return "specialOfferText_" + AsciiUpper(campaign);
}

Task<std::optional<ViewData>> SubCampaignController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<ISubPackageCampaignView>(Core::ViewName::SubPackageCampaign);
    if (const auto view = As<ISubPackageCampaignView>(data.View.Lock())) {
        const auto& package = PackageProducts(Campaign.get());
        // A campaign without a text of its own falls back to the default one, so new campaign
        // names need no new localisation entry.
        const std::string description =
            Util::TryLocalized(DescriptionKey(package)).value_or(Util::Localized("specialOfferText_DEFAULT"));
        // The player's name fills the placeholder of the description; without a user it is empty.
        view->SetDescription(Runtime::Format(Util::CurrentCulture(), description, User ? User->GetName() : ""),
                             _settings ? _settings->LanguageCode() : "");
        view->SetListener(Handle<IRemoteCampaignListener>(this));
        view->SetProducts(OfferedProducts(package));
    }
    co_return data;
}

void SubCampaignController::OnViewLoaded()
{
    // The same word is this popup's PurchasePhylum, which lets showings and purchases be matched
    // in the tracking data.
    TrackShown("alt_paket");
}

} // namespace Quadrel::Core
