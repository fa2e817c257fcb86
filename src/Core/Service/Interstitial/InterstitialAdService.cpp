/*
 * Decides whether an ad may follow a game and tracks how many displays each placement has left in
 * a one-day window. LoadInterstitials has to run first, since it fills the placement map that both
 * checks read and merges in the counts kept in preferences. TryDisplayInterstitial then spends the
 * game-start flag, runs the checks, asks the ad service to show and writes the lowered count back.
 * ShowInterstitial and TestShowInterstitial go straight to the ad service and leave flag, rules
 * and counts alone.
 */
#include "Core/Service/Interstitial/InterstitialAdService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Ad/IAdService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"

#include <algorithm>
#include <vector>

namespace Quadrel::Core {

using PlacementType = InterstitialPlacement::PlacementType;

namespace {

// These names form the start of the preference keys, so changing one leaves the values stored
// under the old key unread.
std::string_view NameOf(PlacementType type)
{
    return type == PlacementType::Lobby ? "Lobby" : "Unknown";
}

} // namespace

InterstitialAdService::InterstitialAdService(std::shared_ptr<IPrefs> prefs, std::shared_ptr<UserModel> user,
                                             std::shared_ptr<IAdService> adService,
                                             std::shared_ptr<ISessionService> session) :
    _prefService(std::move(prefs)), _userModel(std::move(user)), _adService(std::move(adService)),
    _sessionService(std::move(session))
{}

std::string InterstitialAdService::KeyOf(PlacementType type, std::string_view postfix)
{
    return Format("{0}_{1}", NameOf(type), postfix);
}

// Settles how many displays each placement has left. With a server limit of 5 and a stored count
// of 3, a load one hour after the stored stamp gives 3; a load 86400 seconds or more after it
// gives 5 and starts a new window at that moment.
void InterstitialAdService::LoadInterstitials(const std::vector<InterstitialPlacement>& placements)
{
    _interstitialPlacements.clear();
    // The first placement of a type wins; try_emplace ignores later duplicates.
    for (const InterstitialPlacement& placement : placements)
        _interstitialPlacements.try_emplace(placement.Type, placement);

    const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
    // Used-up types are erased after the loop, because erasing the current element would
    // invalidate the iterator that the range-for still has to advance.
    std::vector<PlacementType> spent;
    for (auto& [type, placement] : _interstitialPlacements) {
        const std::string stampKey = KeyOf(type, TimeStampPostfix);
        if (_prefService->HasKey(stampKey) && now - _prefService->GetLong(stampKey, 0) < DisplayWindow.WholeSeconds()) {
            // Within the window the count left replaces the server's.
            const std::int32_t left = _prefService->GetInt(KeyOf(type, DisplayLimitPostfix), 0);
            if (left != 0)
                placement.Config.DisplayLimit = left;
            else
                spent.push_back(type);
            // Skipping the saves below keeps the old stamp, so loading again does not lengthen the
            // window.
            continue;
        }
        SaveInterstitialDailyShownCounter(type, placement.Config.DisplayLimit);
        SaveInterstitialDailyTimeStamp(type, now);
    }
    for (const PlacementType type : spent)
        _interstitialPlacements.erase(type);
}

// The pointer leads into the map and holds only until that placement is erased or the placements
// are loaded again.
InterstitialPlacement* InterstitialAdService::TryGetInterstitialPlacement(PlacementType type)
{
    if (_interstitialPlacements.empty()) {
        Logger::Info("[InterstitialsAdService]::TryGetInterstitialPlacement - There is no interstitial placements");
        return nullptr;
    }
    const auto found = _interstitialPlacements.find(type);
    Logger::Info("[InterstitialsAdService]::TryGetInterstitialPlacement - placement: {0}",
                 found == _interstitialPlacements.end() ? "null" : NameOf(type));
    return found == _interstitialPlacements.end() ? nullptr : &found->second;
}

bool InterstitialAdService::TryPassInterstitialRules(PlacementType type)
{
    const InterstitialPlacement* placement = TryGetInterstitialPlacement(type);
    // Without the emptiness test a placement with no rules would pass, as all_of is true for an
    // empty range.
    if (!placement || placement->Rules.empty()) {
        Logger::Info("[InterstitialsAdService]::TryPassInterstitialRules - there is no rules");
        return false;
    }
    const std::int64_t chips = _userModel ? _userModel->Chips() : 0;
    const std::int64_t level = _userModel ? _userModel->Level : 0;
    const std::int64_t tickets = _userModel ? _userModel->Tickets() : 0;
    const bool passRules = std::ranges::all_of(
        placement->Rules, [&](const RuleSet& rule) { return CanPassRule(rule, chips, level, tickets); });
    Logger::Info("[InterstitialsAdService]::TryPassInterstitialRules - passRules: {0}", passRules);
    return passRules;
}

bool InterstitialAdService::TryPassInterstitialConfigFilters(PlacementType type)
{
    const InterstitialPlacement* placement = TryGetInterstitialPlacement(type);
    if (!placement) {
        Logger::Info("[InterstitialsAdService]::TryPassInterstitialConfigFilters - config is null");
        return false;
    }
    if (placement->Config.DisplayLimit == 0) {
        Logger::Info("[InterstitialsAdService]::TryPassInterstitialConfigFilters - display limit is exceed.");
        return false;
    }
    const std::int32_t games = _sessionService ? _sessionService->GameCountInSession() : 0;
    Logger::Info("[InterstitialsAdService]::TryPassInterstitialConfigFilters - sessionCount: {0}", games);
    // No interstitial before the third game of the session.
    const std::int64_t counted = static_cast<std::int64_t>(games) - 2;
    if (counted < 1)
        return false;
    // With a frequency of 2, games 4, 6 and 8 pass (counted is 2, 4, 6) while 3 and 5 do not. A
    // frequency of -1 passes each game from the third on; 0 passes none, and testing for it keeps
    // the modulo from dividing by zero.
    const std::int32_t frequency = placement->Config.FrequencyByGame;
    bool conditionOk = false;
    if (frequency == -1)
        conditionOk = true;
    else if (frequency != 0)
        conditionOk = counted % frequency == 0;
    Logger::Info("[InterstitialsAdService]::TryPassInterstitialConfigFilters - conditionOk : {0}", conditionOk);
    return conditionOk;
}

bool InterstitialAdService::CanShowInterstitial(PlacementType type)
{
    return _adService && _adService->CanShowInterstitial() && TryPassInterstitialRules(type) &&
           TryPassInterstitialConfigFilters(type);
}

bool InterstitialAdService::TryDisplayInterstitial(PlacementType type)
{
    // The flag is cleared before the checks, so a refused attempt uses it up too and the next one
    // needs another SetPlayerSeenGameStart.
    if (!std::exchange(_hasPlayerSeenGameStart, false))
        return false;
    if (!TryPassInterstitialRules(type) || !TryPassInterstitialConfigFilters(type))
        return false;
    if (!_adService || !_adService->ShowInterstitial(RaiseClosed())) {
        Logger::Info("[InterstitialsAdService]::TryDisplayInterstitial - ShowInterstitial failed.");
        return false;
    }
    // The placement may have gone while the ad service showed it.
    if (InterstitialPlacement* placement = TryGetInterstitialPlacement(type)) {
        const std::int32_t left = placement->Config.DisplayLimit - 1;
        placement->Config.DisplayLimit = left;
        // Stored before the erase, so the last display leaves a 0 behind and a reload within the
        // window drops the placement again.
        SaveInterstitialDailyShownCounter(type, left);
        if (left < 1)
            _interstitialPlacements.erase(type);
    }
    return true;
}

void InterstitialAdService::TestShowInterstitial()
{
    if (_adService)
        _adService->ShowInterstitial(RaiseClosed());
}

void InterstitialAdService::ShowInterstitial(std::function<void()> onCompleted)
{
    // The close callback and the fallback below share one function. Emptying it before the call
    // makes it run at most once, even if the ad service calls back and also returns false.
    const auto done = std::make_shared<std::function<void()>>(std::move(onCompleted));
    const bool shown = _adService && _adService->ShowInterstitial([done] {
        if (*done)
            std::exchange(*done, {})();
    });
    if (!shown && *done)
        std::exchange(*done, {})();
}

std::function<void()> InterstitialAdService::RaiseClosed()
{
    return Runtime::Weak(this, [this] { _onAdClosed.Raise(); });
}

void InterstitialAdService::SaveInterstitialDailyShownCounter(PlacementType type, std::int32_t count)
{
    Logger::Info("[InterstitialsAdService]::SaveInterstitialDailyShownCounter -> {0}", count);
    _prefService->SetInt(KeyOf(type, DisplayLimitPostfix), count);
    _prefService->Save();
}

void InterstitialAdService::SaveInterstitialDailyTimeStamp(PlacementType type, std::int64_t unixSeconds)
{
    Logger::Info("[InterstitialsAdService]::SaveInterstitialDailyTimeStamp -> {0}", unixSeconds);
    _prefService->SetLong(KeyOf(type, TimeStampPostfix), unixSeconds);
    _prefService->Save();
}

} // namespace Quadrel::Core
