#pragma once

#include "Core/Service/UserFeatures/IUserFeatureService.h"
#include "Core/Utils/IClearable.h"
#include "Runtime/TimeSpan.h"

#include <memory>
#include <vector>

namespace Quadrel::Core {

class IWebService;
class Timer;
class UserFeatureResponse;
struct ExpBoostPackageData;

/// Fetches the player's time-limited features from the web API, keeps them for the app's life and ends the booster
/// when its time is up.
class UserFeatureService final : public IUserFeatureService, public IClearable
{
public:
    explicit UserFeatureService(std::shared_ptr<IWebService> webService);
    ~UserFeatureService() override;

    Task<std::optional<DailyBonusExtraChipOffer>> GetDailyBonusExtraChipOfferAsync() override;
    Task<std::optional<DailyBonusExtraChipOffer>> SendUserFeaturesRequest() override;
    std::optional<DailyBonusExtraChipOffer> GetDailyBonusExtraChipOffer() const override { return _offer; }
    std::optional<ExpBoostModel> GetExpBoostModel() const override { return _expBoostModel; }
    bool IsReady() const override { return _isReady; }
    Event<>& OnGameFeaturesUpdated() override { return _onGameFeaturesUpdated; }

    /// Stops the booster's timer and makes the service wait for the next reply; what it knows stays.
    void Clear() override;

private:
    using Completion = TaskCompletionSource<std::optional<DailyBonusExtraChipOffer>>;

    /// Without an offer the request failed with `failure`.
    void OnReply(const std::shared_ptr<Completion>& request, const std::optional<DailyBonusExtraChipOffer>& offer,
                 const std::optional<ExpBoostPackageData>& booster, const std::string& failure);
    void ApplyBooster(const std::optional<ExpBoostPackageData>& booster);
    void StartBoosterTimer(TimeSpan remaining);
    void OnBoosterEnded();
    void StopBoosterTimer();

    std::shared_ptr<IWebService> _webService;
    std::optional<DailyBonusExtraChipOffer> _offer;
    /// Every request keeps its own completion, so overlapping callers each get their answer once.
    std::vector<std::shared_ptr<Completion>> _pending;
    std::shared_ptr<Timer> _boosterTimer;
    std::optional<ExpBoostModel> _expBoostModel;
    bool _isReady = false;
    Event<> _onGameFeaturesUpdated;
};

} // namespace Quadrel::Core
