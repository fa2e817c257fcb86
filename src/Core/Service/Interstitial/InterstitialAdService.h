#pragma once

#include "Core/Service/Interstitial/IInterstitialAdService.h"
#include "Runtime/TimeSpan.h"

#include <map>
#include <memory>
#include <string>

namespace Quadrel::Core {

class IAdService;
class IPrefs;
class ISessionService;
class UserModel;

/// Decides by the server's placements whether an interstitial may show after a game, and keeps each placement's
/// daily display count across restarts; showing it is the ad service's job.
class InterstitialAdService final : public IInterstitialAdService
{
public:
    static constexpr std::string_view DisplayLimitPostfix = "DAILY_DISPLAY_LIMIT";
    static constexpr std::string_view TimeStampPostfix = "DAILY_TIME_STAMP";
    /// The length of a display window; its start is stored in unix seconds.
    static constexpr TimeSpan DisplayWindow = TimeSpan::FromDays(1);

    InterstitialAdService(std::shared_ptr<IPrefs> prefs, std::shared_ptr<UserModel> user,
                          std::shared_ptr<IAdService> adService, std::shared_ptr<ISessionService> session);

    Event<>& OnAdClosed() override { return _onAdClosed; }
    bool HasInterstitialRulesExists() const override { return !_interstitialPlacements.empty(); }
    bool CanShowInterstitial(InterstitialPlacement::PlacementType type) override;
    bool TryDisplayInterstitial(InterstitialPlacement::PlacementType type) override;
    void LoadInterstitials(const std::vector<InterstitialPlacement>& placements) override;
    void SetPlayerSeenGameStart() override { _hasPlayerSeenGameStart = true; }
    void TestShowInterstitial() override;
    void ShowInterstitial(std::function<void()> onCompleted) override;

    /// The key of one of a placement type's two stored values, e.g. "Lobby_DAILY_DISPLAY_LIMIT".
    static std::string KeyOf(InterstitialPlacement::PlacementType type, std::string_view postfix);

private:
    InterstitialPlacement* TryGetInterstitialPlacement(InterstitialPlacement::PlacementType type);
    bool TryPassInterstitialRules(InterstitialPlacement::PlacementType type);
    bool TryPassInterstitialConfigFilters(InterstitialPlacement::PlacementType type);
    void SaveInterstitialDailyShownCounter(InterstitialPlacement::PlacementType type, std::int32_t count);
    void SaveInterstitialDailyTimeStamp(InterstitialPlacement::PlacementType type, std::int64_t unixSeconds);
    std::function<void()> RaiseClosed();

    Event<> _onAdClosed;
    std::shared_ptr<IPrefs> _prefService;
    std::shared_ptr<UserModel> _userModel;
    std::shared_ptr<IAdService> _adService;
    std::shared_ptr<ISessionService> _sessionService;
    std::map<InterstitialPlacement::PlacementType, InterstitialPlacement> _interstitialPlacements;
    bool _hasPlayerSeenGameStart = false;
};

} // namespace Quadrel::Core
