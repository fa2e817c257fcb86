/*
 * Keeps the list of lobby campaigns and the separate list of offer-button entries, and publishes
 * both through events. The constructor adds the fixed campaigns and subscribes to its sources; a
 * new product list then renews the remote campaigns, while logins and chip changes only rebuild
 * the entries. Each change to the entries ends in PublishProxies, which sorts them, sets one timer
 * for the nearest expiry and raises the update. When that timer fires, OnProxiesExpired drops what
 * has run out and publishes again. EnterLocation works from the campaign list alone and does not
 * look at the entries.
 */
#include "Core/Service/Campaign/CampaignService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Campaign/ChipOfferCampaign.h"
#include "Core/Model/Campaign/JustForYouCampaign.h"
#include "Core/Model/Campaign/RemoteCampaignBase.h"
#include "Core/Model/Campaign/SubPackageCampaign.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/DailyBonus/IDailyBonusService.h"
#include "Core/Utils/StableSort.h"
#include "Platform/Json/Json.h"
#include "Runtime/Async.h"
#include "Runtime/Enum.h"
#include "Runtime/Strings.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

/// As long as the offer's countdown field can say.
constexpr TimeSpan SubPackageCountdown = TimeSpan::FromSeconds(2147483647);
// Two tagged chip products make no sub-package campaign; three do.
constexpr std::size_t SubPackageMinimumProducts = 3;

// The chip offer is made with -1 and gets 180 seconds once UpdateChipOfferStatus reports it
// available.
CampaignDetails DetailsWithCountdown(std::int64_t seconds)
{
    CampaignDetails details;
    details.ResetCountdown(seconds);
    return details;
}

// The product's campaign field may hold an object or something else, such as a plain name.
// Anything but an object, and an object that does not parse, gives no details, and the caller then
// makes no auto campaign instead of failing the whole product update.
std::optional<CampaignDetails> CampaignDetailsOf(const ProductItem& product)
{
    if (!product.Campaign.IsObject())
        return std::nullopt;
    try {
        return Platform::FromJsonValue<CampaignDetails>(product.Campaign);
    } catch (const Platform::JsonException&) {
        return std::nullopt;
    }
}

// A null field, an empty name and the name "DEFAULT" all mean that the product is not part of the
// sub-package. A value that is not a string is judged by its text form.
bool IsSubPackageProduct(const ProductItem& product)
{
    if (product.Campaign.IsNull())
        return false;
    const std::string name = product.Campaign.IsString() ? product.Campaign.AsString() : product.Campaign.ToString();
    return !name.empty() && name != "DEFAULT";
}

} // namespace

CampaignService::CampaignService(std::shared_ptr<ProductsData> products, std::shared_ptr<IDailyBonusService> dailyBonus,
                                 std::shared_ptr<UserModel> user, std::shared_ptr<ICampaignProvider> provider) :
    _products(std::move(products)), _dailyBonus(std::move(dailyBonus)), _user(std::move(user)),
    _provider(std::move(provider))
{
    // Any of the four dependencies may be null, and its events are then not listened to.
    // OnProductsReady can use the products unchecked because it is subscribed only when they
    // exist.
    if (_dailyBonus)
        _subscriptions.Add(_dailyBonus->OnDailyBonusDataReceived(), this,
                           [this](DailyBonusData data) { OnDailyBonusData(data); });
    if (_products)
        _subscriptions.Add(_products->OnMobileProductsReady, this, [this] { OnProductsReady(); });
    if (_user) {
        _subscriptions.Add(_user->OnAuthenticated, this, [this] { RebuildOfferProxies(); });
        _subscriptions.Add(_user->OnChipsUpdated, this, [this] { RebuildOfferProxies(); });
    }
    if (_provider) {
        _subscriptions.Add(
            _provider->OnJustForYouCampaign(), this,
            [this](bool isClaimed, std::int32_t level, std::int64_t prize) { OnJustForYou(isClaimed, level, prize); });
    }
    using enum CampaignId;
    for (const CampaignId id :
         {RateUsCampaign, InterstitialCampaign, NotificationConsentCampaign, VedozoAnnouncementCampaign,
          TopPlayerAnnouncementCampaign, WatchAndEarnCampaign, TapjoyPromoCampaign, TapjoyCheckCampaign,
          DailyBonusCampaign, SpecialDayCampaign, WelcomeToNovumCampaign, LevelUpStarCampaign, InviteFriendsCampaign,
          SendAndCollectChipsCampaign, LinkingEmail, DeeplinkCampaign, FortuneWheelCampaign})
        _campaigns.push_back(New<CampaignBase>(id));
}

CampaignService::~CampaignService()
{
    // Cancelling keeps a wait that is still running from ending as a success after the service is
    // gone.
    if (_proxyTimer)
        _proxyTimer->Cancel();
}

// Gives null when the kind is absent. The list holds at most one campaign of a kind, because the
// code that adds one first removes or looks for its predecessor.
CampaignPtr CampaignService::GetCampaign(CampaignId id) const
{
    const auto found =
        std::ranges::find_if(_campaigns, [id](const CampaignPtr& campaign) { return campaign->Id == id; });
    return found == _campaigns.end() ? nullptr : *found;
}

// Raises no event and leaves the offer-button entries alone; a caller that needs those changed
// does it afterwards.
void CampaignService::Remove(CampaignId id)
{
    std::erase_if(_campaigns, [id](const CampaignPtr& campaign) { return campaign->Id == id; });
}

// Builds the list in two passes: first the campaigns that belong to this location, by priority,
// then those that may only follow another one, placed behind it. The campaigns themselves are not
// changed.
void CampaignService::EnterLocation(CampaignShowLocation location)
{
    std::vector<CampaignPtr> list;
    for (const CampaignPtr& campaign : _campaigns) {
        if (std::ranges::find(campaign->CampaignShowLocations, location) != campaign->CampaignShowLocations.end() &&
            campaign->CanShow())
            list.push_back(campaign);
    }
    // Ascending order: the lowest priority value shows first.
    StableSort(list, {}, &CampaignBase::Priority);
    std::vector<CampaignPtr> followers;
    // Followers are picked from the whole campaign list, by their prerequisite alone.
    std::ranges::copy_if(_campaigns, std::back_inserter(followers), [](const CampaignPtr& campaign) {
        return campaign->ShowOnlyAfterCampaign != CampaignId::None;
    });
    // Sorted downwards because each follower is inserted directly behind its prerequisite and
    // pushes earlier ones back. With priorities 5 and 2, the 5 goes in first and the 2 lands
    // before it, so the result is prerequisite, 2, 5.
    StableSort(followers, std::ranges::greater{}, &CampaignBase::Priority);
    for (const CampaignPtr& follower : followers) {
        // The search starts afresh for each follower, since an insertion invalidates iterators
        // into the vector. A follower already inserted can in turn be the prerequisite of a later
        // one.
        const auto prerequisite = std::ranges::find_if(
            list, [&](const CampaignPtr& campaign) { return campaign->Id == follower->ShowOnlyAfterCampaign; });
        if (prerequisite != list.end())
            list.insert(prerequisite + 1, follower);
    }
    std::vector<std::string> names;
    for (const CampaignPtr& campaign : list)
        names.emplace_back(EnumName(campaign->Id));
    Logger::Info("[CampaignService]::EnterLocation: {0} with Campaigns: {1}", EnumName(location),
                 Runtime::Join(names, ", "));
    // Raised for an empty list too, so listeners learn of an arrival that has nothing to show.
    _onLocationEntered.Raise(list);
}

// A request for a kind that is not in the list is dropped silently.
void CampaignService::PlayerRequestsCampaignOpen(CampaignId id, bool forced)
{
    if (const CampaignPtr campaign = GetCampaign(id))
        _onRequested.Raise(campaign, forced);
}

// Builds the campaigns the product list calls for, then merges them in. Remote kinds without a
// successor are removed, the chip offer and the auto campaign are replaced, and the other kinds
// are added only where none exists, so an existing daily bonus offer or sub-package campaign
// object stays as it is.
void CampaignService::OnProductsReady()
{
    Logger::Info("[CampaignService] OnProductsReady");
    std::vector<CampaignPtr> fresh;
    std::shared_ptr<Core::ChipOfferCampaign> chipOffer;
    CampaignPtr autoCampaign;
    if (_products->ChipOffer) {
        // After a product reload the chip offer is back at -1 until the next status answer sets
        // its countdown again.
        chipOffer = New<Core::ChipOfferCampaign>(*_products->ChipOffer, DetailsWithCountdown(-1));
        fresh.push_back(chipOffer);
    }
    if (const auto& package = _products->AutoCampaignOffer;
        package && package->Products && !package->Products->empty()) {
        // The first product of the package supplies the details for the whole campaign.
        if (auto details = CampaignDetailsOf(package->Products->front())) {
            // The product list is read again whenever the store's prices come, long after the server counted:
            // the countdown runs from the reply, or the offer would gain back the time since at every reading.
            details->Created = _products->ReceivedAt();
            autoCampaign = New<RemoteCampaignBase>(CampaignId::AutoCampaign, *package, *details);
            fresh.push_back(autoCampaign);
        }
    }
    if (const auto& package = _products->DailyBonusOffer) {
        fresh.push_back(New<RemoteCampaignBase>(CampaignId::DailyBonusOfferCampaign, *package,
                                                package->CampaignDetails.value_or(CampaignDetails())));
    }
    std::vector<ProductItem> subPackage;
    std::ranges::copy_if(_products->Chips, std::back_inserter(subPackage), IsSubPackageProduct);
    if (subPackage.size() >= SubPackageMinimumProducts) {
        fresh.push_back(New<Core::SubPackageCampaign>(std::move(subPackage),
                                                      DetailsWithCountdown(SubPackageCountdown.WholeSeconds())));
    }

    std::erase_if(_campaigns, [&](const CampaignPtr& campaign) {
        // Only remote kinds can be stale. The fixed campaigns never appear among the fresh ones
        // and would be lost without this first test.
        const bool stale =
            RemoteCampaignBase::IsRemote(campaign->Id) &&
            std::ranges::none_of(fresh, [&](const CampaignPtr& made) { return made->Id == campaign->Id; });
        if (stale)
            Logger::Info("[CampaignService] Remote campaign is removed {0}", EnumName(campaign->Id));
        return stale;
    });
    if (chipOffer) {
        Logger::Info("[CampaignService] Remote campaign is added {0}", chipOffer->ShowStatus);
        // The old object is removed even though the kind stays, so that the new package and
        // details take effect.
        Remove(CampaignId::ChipOfferCampaign);
        _campaigns.push_back(chipOffer);
    }
    if (autoCampaign) {
        // The cast is sound because the auto campaign is created above as this very type, and
        // front() has a product because an empty package makes no campaign.
        const auto& package = std::static_pointer_cast<RemoteCampaignBase>(autoCampaign)->Package;
        Logger::Info("[CampaignService] Remote campaign is added {0}", package.Products->front().Id);
        Remove(CampaignId::AutoCampaign);
        _campaigns.push_back(autoCampaign);
    }
    // The chip offer and the auto campaign are in the list by now and drop out here, which keeps
    // them from being added twice. What is left are kinds the list does not have yet.
    std::erase_if(fresh, [this](const CampaignPtr& made) { return GetCampaign(made->Id) != nullptr; });
    if (!fresh.empty()) {
        std::vector<std::string> names;
        for (const CampaignPtr& campaign : fresh)
            names.emplace_back(EnumName(campaign->Id));
        _campaigns.insert(_campaigns.end(), fresh.begin(), fresh.end());
        Logger::Info("[CampaignService] OnProductsReady added remote campaigns {0}", Runtime::Join(names, ","));
    }
    // The entries are rebuilt before the update is raised, so a listener that reads GetProxies
    // while handling it sees entries that match the new campaigns.
    RebuildOfferProxies();
    _onCampaignsUpdated.Raise(_campaigns);
}

// Does nothing when there is no chip offer, so an answer that arrives after the offer was removed
// is harmless to the list.
void CampaignService::UpdateChipOfferStatus(bool isAvailable)
{
    const auto chipOffer =
        std::dynamic_pointer_cast<Core::ChipOfferCampaign>(GetCampaign(CampaignId::ChipOfferCampaign));
    if (!chipOffer)
        return;
    Logger::Info("[CampaignService]::UpdateChipOfferStatus: {0}", isAvailable);
    chipOffer->ShowStatus = isAvailable;
    // The countdown starts over with each positive answer: three minutes, or 180 seconds, from
    // now.
    chipOffer->Details = DetailsWithCountdown(isAvailable ? ChipOfferShow.WholeSeconds() : -1);
    RebuildOfferProxies();
}

// Replaces an earlier reward, so a second call does not leave two. No event is raised; the new
// campaign is found at the next arrival or lookup.
void CampaignService::OnJustForYou(bool isClaimed, std::int32_t level, std::int64_t prize)
{
    Remove(CampaignId::JustForYouCampaign);
    _campaigns.push_back(New<Core::JustForYouCampaign>(level, prize, isClaimed));
}

// Only edits the list. The caller has to finish with PublishProxies, or the listeners and the
// timer keep working from the old entries.
void CampaignService::RemoveProxies(std::initializer_list<CampaignId> kinds)
{
    std::erase_if(_proxies,
                  [&](const CampaignProxy& proxy) { return std::ranges::find(kinds, proxy.Id) != kinds.end(); });
}

// Makes the offer entries anew from the campaigns' present state and leaves the daily bonus entry
// untouched.
void CampaignService::RebuildOfferProxies()
{
    RemoveProxies({CampaignId::ChipOfferCampaign, CampaignId::AutoCampaign, CampaignId::SubPackageCampaign});
    const DateTime now = DateTime::Now();
    // An offer that has run out must not stay on the button, where it would still open for purchase.
    if (const CampaignPtr autoCampaign = GetCampaign(CampaignId::AutoCampaign);
        autoCampaign && autoCampaign->ExpireDate > now) {
        _proxies.push_back(
            {CampaignId::AutoCampaign, autoCampaign->ExpireDate, CampaignProxyPriority::AutoCampaignPriority});
    }
    const auto chipOffer =
        std::dynamic_pointer_cast<Core::ChipOfferCampaign>(GetCampaign(CampaignId::ChipOfferCampaign));
    // The entry needs a positive status as well as time left; an offer expiring exactly now is
    // already out.
    if (chipOffer && chipOffer->ShowStatus && chipOffer->Details.ExpireTime() > now) {
        _proxies.push_back({CampaignId::ChipOfferCampaign, chipOffer->Details.ExpireTime(),
                            CampaignProxyPriority::ChipOfferCampaignPriority});
    }
    PublishProxies();
}

// Replaces the daily bonus entry according to the status. A status not named in the switch leaves
// the button without one.
void CampaignService::OnDailyBonusData(const DailyBonusData& data)
{
    RemoveProxies({CampaignId::DailyBonusCampaign});
    switch (data.Status) {
    case DailyBonusStatus::CountDown:
    case DailyBonusStatus::AlreadyClaimed:
        // The countdown is relative, so it is turned into a fixed time on arrival: 3600 becomes
        // one hour from now.
        _proxies.push_back({CampaignId::DailyBonusCampaign,
                            DateTime::Now() + TimeSpan::FromSeconds(static_cast<double>(data.Countdown)),
                            CampaignProxyPriority::DailyBonusCampaignPriority});
        break;
    case DailyBonusStatus::ReadyToClaim:
    case DailyBonusStatus::GamePlayRequired:
        // The minimum date marks an entry that is ready and has no expiry. PublishProxies and
        // OnProxiesExpired both test for it.
        _proxies.push_back(
            {CampaignId::DailyBonusCampaign, DateTime::MinValue(), CampaignProxyPriority::DailyBonusCampaignPriority});
        break;
    default: break;
    }
    PublishProxies();
}

void CampaignService::PublishProxies()
{
    StableSort(_proxies, {}, &CampaignProxy::Priority);
    // The running wait is dropped before a new one is set, so there is never more than one. The
    // member is emptied before Cancel, so code run by the cancellation already finds no timer.
    if (_proxyTimer)
        std::exchange(_proxyTimer, std::nullopt)->Cancel();
    // A ready daily bonus has no date; the wait follows the entries that do.
    std::optional<DateTime> earliest;
    for (const CampaignProxy& proxy : _proxies) {
        if (proxy.ExpireTime != DateTime::MinValue() && (!earliest || proxy.ExpireTime < *earliest))
            earliest = proxy.ExpireTime;
    }
    if (earliest) {
        // The margin makes the timer fire just after the expiry, not just before it, when the
        // entry would still count as live. An entry 60 seconds away waits 61. One that ran out
        // longer ago than the margin gives no positive wait and sets no timer.
        const TimeSpan wait = *earliest - DateTime::Now() + ExpiryMargin;
        if (wait > TimeSpan() && wait <= LongestExpiryWait) {
            _proxyTimer.emplace();
            // The callback holds the service weakly, so a wait does not prolong its life, and a
            // cancelled wait ends without success and is ignored.
            Delay(wait, _proxyTimer->Token()).Callback(Runtime::Weak(this, [this](const Task<>& waited) {
                if (waited.IsSucceeded())
                    OnProxiesExpired();
            }));
        }
    }
    _onProxyUpdated.Raise(_proxies);
}

void CampaignService::OnProxiesExpired()
{
    // The wait has finished, so its source is discarded first; PublishProxies would otherwise
    // cancel it.
    _proxyTimer.reset();
    std::erase_if(_proxies, [](const CampaignProxy& proxy) {
        // The minimum date lies in the past, so without the second test a ready daily bonus would
        // be removed as expired.
        return proxy.IsExpired() && proxy.ExpireTime != DateTime::MinValue();
    });
    const bool hasDailyBonus = std::ranges::any_of(
        _proxies, [](const CampaignProxy& proxy) { return proxy.Id == CampaignId::DailyBonusCampaign; });
    // Once its countdown has run out the daily bonus has no entry, and only the server knows the
    // new status. The request is not waited for; the entry returns when OnDailyBonusData is
    // called.
    if (!hasDailyBonus && _dailyBonus)
        _dailyBonus->SendDailyBonusRequest(DailyBonusRequestType::Info, false).Forget();
    // Publishing also sets the timer for the next entry to expire.
    PublishProxies();
}

void CampaignService::Clear()
{
    Logger::Info("[CampaignService] Clear");
    // No event is raised here, so listeners keep the list they were last given.
    std::erase_if(_campaigns, [](const CampaignPtr& campaign) { return RemoteCampaignBase::IsRemote(campaign->Id); });
}

} // namespace Quadrel::Core
