#pragma once

#include "Core/Model/UserFeatures/ExpBoostModel.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <optional>

namespace Quadrel::Core {

/// The player's time-limited features: the daily bonus's extra-chip offer and the experience booster.
class IUserFeatureService : public virtual Object
{
public:
    /// The request in flight's offer, or the stored one at once.
    virtual Task<std::optional<DailyBonusExtraChipOffer>> GetDailyBonusExtraChipOfferAsync() = 0;
    /// Asks the web API again; the task carries the offer, and fails when the request does.
    virtual Task<std::optional<DailyBonusExtraChipOffer>> SendUserFeaturesRequest() = 0;
    virtual std::optional<DailyBonusExtraChipOffer> GetDailyBonusExtraChipOffer() const = 0;
    /// None before the first reply.
    virtual std::optional<ExpBoostModel> GetExpBoostModel() const = 0;
    /// A reply, good or failed, has come since the start or the last sign-out.
    virtual bool IsReady() const = 0;
    /// After each reply, with the fresh booster but before the offer is stored, and when the booster ends.
    virtual Event<>& OnGameFeaturesUpdated() = 0;
};

} // namespace Quadrel::Core
