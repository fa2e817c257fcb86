#pragma once

#include "Core/Service/Campaign/ICampaignProvider.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Utils/IClearable.h"
#include "Runtime/CancellationSource.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/TimeSpan.h"

#include <memory>
#include <optional>

namespace Quadrel::Core {

class ProductsData;
class IDailyBonusService;
class UserModel;
struct DailyBonusData;

/// Owns every lobby campaign for the app's life: the static kinds, the kinds made from the product list, and the
/// personal reward; answers each arrival with its ordered campaigns and keeps the offer button's entries.
class CampaignService final : public ICampaignService, public IClearable
{
public:
    /// An available chip offer stays showable this long after its status check.
    static constexpr TimeSpan ChipOfferShow = TimeSpan::FromMinutes(3);
    /// An offer-button entry further away than this sets no expiry wait; the next change reconsiders it.
    static constexpr TimeSpan LongestExpiryWait = TimeSpan::FromDays(1);
    static constexpr TimeSpan ExpiryMargin = TimeSpan::FromSeconds(1);

    CampaignService(std::shared_ptr<ProductsData> products, std::shared_ptr<IDailyBonusService> dailyBonus,
                    std::shared_ptr<UserModel> user, std::shared_ptr<ICampaignProvider> provider);
    ~CampaignService() override;

    Event<std::vector<CampaignPtr>>& OnCampaignsUpdated() override { return _onCampaignsUpdated; }
    Event<std::vector<CampaignPtr>>& OnLocationEntered() override { return _onLocationEntered; }
    Event<std::vector<CampaignProxy>>& OnProxyUpdated() override { return _onProxyUpdated; }
    Event<CampaignPtr, bool>& OnPlayerRequestedToOpenCampaign() override { return _onRequested; }
    void EnterLocation(CampaignShowLocation location) override;
    void ExitLocation() override { _onLocationEntered.Raise({}); }
    const std::vector<CampaignProxy>& GetProxies() const override { return _proxies; }
    void PlayerRequestsCampaignOpen(CampaignId id, bool forced) override;
    void UpdateChipOfferStatus(bool isAvailable) override;
    CampaignPtr GetCampaign(CampaignId id) const override;

    /// Drops the remote kinds; the static kinds, their counts, the personal reward and the entries stay.
    void Clear() override;

    const std::vector<CampaignPtr>& Campaigns() const { return _campaigns; }

private:
    void OnProductsReady();
    void OnDailyBonusData(const DailyBonusData& data);
    void OnJustForYou(bool isClaimed, std::int32_t level, std::int64_t prize);
    void RebuildOfferProxies();
    void PublishProxies();
    void OnProxiesExpired();
    void RemoveProxies(std::initializer_list<CampaignId> kinds);
    void Remove(CampaignId id);

    std::shared_ptr<ProductsData> _products;
    std::shared_ptr<IDailyBonusService> _dailyBonus;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<ICampaignProvider> _provider;
    std::vector<CampaignPtr> _campaigns;
    std::vector<CampaignProxy> _proxies;
    std::optional<CancellationSource> _proxyTimer;
    Event<std::vector<CampaignPtr>> _onCampaignsUpdated;
    Event<std::vector<CampaignPtr>> _onLocationEntered;
    Event<std::vector<CampaignProxy>> _onProxyUpdated;
    Event<CampaignPtr, bool> _onRequested;

    /// The listeners to the daily bonus, the products, the user and the campaign provider, until this service ends.
    Runtime::Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
