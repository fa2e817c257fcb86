#pragma once

#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/Campaign/CampaignProxy.h"
#include "Core/View/Interface/Campaign/ISpecialOfferButtonListener.h"
#include "Runtime/Enum.h"
#include "Runtime/Handle.h"
#include "Runtime/Object.h"

#include <algorithm>
#include <cstdint>

namespace Quadrel::Core {

enum class OfferType : std::int32_t { None = 0, DailyBonus = 1, Campaign = 2 };

QUADREL_ENUM(OfferType, None, DailyBonus, Campaign)

/// One offer of the main screen's offer button, read through to the campaign it stands for.
struct OfferData
{
    OfferType Offer = OfferType::None;
    std::int32_t Priority = 0;
    CampaignProxy Proxy;

    CampaignId GetCampaignId() const { return Proxy.Id; }
    /// Whole seconds until the offer ends, never below 0; read at each call.
    std::int64_t Countdown() const
    {
        return std::max<std::int64_t>(0,
                                      static_cast<std::int64_t>((Proxy.ExpireTime - DateTime::Now()).TotalSeconds()));
    }

    static OfferData Of(const CampaignProxy& proxy)
    {
        return {.Offer = proxy.Id == CampaignId::DailyBonusCampaign ? OfferType::DailyBonus : OfferType::Campaign,
                .Priority = proxy.Priority,
                .Proxy = proxy};
    }
};

/// The main screen's one button for the best offer of the moment: the daily bonus (with its "collect" state) or a
/// sales campaign, with its icon, caption and time left.
class ISpecialOfferProxyButton : public virtual Object
{
public:
    virtual void SetListener(Handle<ISpecialOfferButtonListener> listener) = 0;
    virtual void SetCurrentOffer(const OfferData& offer) = 0;
    virtual void SetShown(bool shown) = 0;
};

} // namespace Quadrel::Core
