#pragma once

#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/View/Interface/IView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

class IBaseCampaignListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
};

/// What the popups that sell chips report: a product bought, or the popup closed.
class IRemoteCampaignListener : public virtual IBaseCampaignListener
{
public:
    virtual void OnPurchaseButtonPressed(const ProductItem& product) = 0;
};

class IJustForYouCampaignListener : public virtual Object
{
public:
    virtual void OnClaimButtonClicked() = 0;
};

/// A sales popup: the products it offers and the seconds until the offer ends.
class ICampaignView : public virtual IView
{
public:
    virtual void SetProducts(const std::vector<ProductItem>& products) = 0;
    virtual void SetRemainingTime(std::int64_t remainingTime) = 0;
};

class IRemoteCampaignView : public virtual ICampaignView
{
public:
    virtual void SetListener(Handle<IRemoteCampaignListener> listener) = 0;
};

/// One discounted chip package with a countdown; a fresh player's group gets its own title.
class IAutoCampaignView : public virtual IRemoteCampaignView
{
public:
    static constexpr std::int32_t FreshUserGroup = 3;
    virtual void SetGroup(std::int32_t group) = 0;
};

/// Several discounted chip packages, smallest first, with a countdown.
class IChipOfferView : public virtual IRemoteCampaignView
{};

/// Three packages under a personal description; no countdown.
class ISubPackageCampaignView : public virtual IRemoteCampaignView
{
public:
    virtual void SetDescription(const std::string& description, const std::string& langCode) = 0;
};

/// A free chip prize to claim.
class IJustForYouCampaignView : public virtual IView
{
public:
    virtual void SetPrizeAmount(std::int64_t campaignPrize) = 0;
    virtual void SetListener(Handle<IJustForYouCampaignListener> listener) = 0;
};

/// The hours (counted in full, so that a day and more never reads as a few hours), minutes and seconds of an
/// offer's countdown, two digits each at least.
std::array<std::string, 3> CampaignCountdownParts(std::int64_t seconds);

/// The chip offer's products as its holders show them, smallest package first, one per holder; a holder left
/// without a product gets none and is hidden.
std::vector<std::optional<ProductItem>> ChipOfferHolderProducts(std::vector<ProductItem> products,
                                                                std::size_t holderCount);

/// "%" and the discount rounded down to a whole number.
std::string CampaignDiscountText(float discount);

} // namespace Quadrel::Core
