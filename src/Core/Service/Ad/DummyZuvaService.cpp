/*
 * Stands in for a real ad service: the server's configuration is still fetched and claims are
 * still sent, but no ad is displayed. Status events feed place rules back into this object and
 * placements into its companion. Availability is a flag, switched directly or by a timer started
 * on entering the menu. Delayed work holds the service weakly, so it does nothing once the service
 * is gone.
 */
#include "Core/Service/Ad/DummyZuvaService.h"

#include "Core/Contexts/ContextType.h"
#include "Core/Logging/Logger.h"
#include "Core/Service/Ad/AdClaimEvent.h"
#include "Core/Service/Ad/AdStatusEvent.h"
#include "Runtime/Async.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

DummyZuvaService::DummyZuvaService(std::shared_ptr<IWebService> web, std::shared_ptr<AdmobModelList> admobModels) :
    _web(std::move(web)), _admobModels(std::move(admobModels)), _interstitials(New<InterstitialRules>())
{}

void DummyZuvaService::InterstitialRules::ShowInterstitial(std::function<void()> onCompleted)
{
    if (onCompleted)
        onCompleted();
}

QueueableEventPtr DummyZuvaService::GetAdStatusEvent()
{
    return New<AdStatusEvent>(_web, _interstitials, std::static_pointer_cast<IRewardedAdService>(Runtime::Self(this)),
                              _admobModels);
}

Task<ErrorPtr> DummyZuvaService::RequestAdStatusAsync()
{
    return ExecuteAsTask(GetAdStatusEvent());
}

bool DummyZuvaService::IsRewardedAdAvailable(std::optional<std::string>& funnelId)
{
    funnelId = std::string();
    return _adAvailable;
}

void DummyZuvaService::AddRewardedRulesForPlace(const RewardedPlaceAdRules& rules)
{
    // The first rule for a place is kept; a later one for the same place is logged and dropped.
    const bool alreadyContains = _rules.contains(rules.Place);
    if (alreadyContains)
        Logger::Info("[AdService]::AddRewardedRulesForPlace: {0}, AlreadyContains: {1}", rules.ToString(),
                     alreadyContains);
    else
        _rules.emplace(rules.Place, rules);
}

bool DummyZuvaService::TryGetRewardedRulesByPlace(RewardedVideoType place, RewardedPlaceAdRules& rules)
{
    const auto found = _rules.find(place);
    // The output is overwritten even on a miss, with default rules, so a caller's earlier value
    // does not survive.
    rules = found == _rules.end() ? RewardedPlaceAdRules{} : found->second;
    return found != _rules.end();
}

Task<AdClaimResult> DummyZuvaService::RequestClaimAd(const std::string& adType)
{
    // The handler is attached before Execute so that a completion during that call is not missed.
    const auto claim = New<AdClaimEvent>(adType, _web);
    // Whatever the claim's outcome, the configuration is fetched again.
    claim->OnCompleted.AddForEventLifetime([weak = Handle<DummyZuvaService>(Runtime::Self(this))] {
        if (const auto self = weak.Lock())
            self->RequestAdStatusAsync().Forget();
    });
    claim->Execute();
    // This task belongs to the claim alone; it does not wait for the configuration fetch that
    // follows.
    return claim->RequestTask();
}

void DummyZuvaService::OnContextChanged(ContextType, ContextType next)
{
    // The waiting flag keeps one timer at a time. Entering the menu at 0 s, leaving at 2 s and
    // returning at 4 s starts no second wait, and the ad is still marked at about 5 s, since
    // leaving cancels nothing.
    if (next != ContextType::Menu || _adAvailable || _waiting)
        return;
    _waiting = true;
    Runtime::Delay(MenuAvailabilityDelay)
        .Callback([weak = Handle<DummyZuvaService>(Runtime::Self(this))](const Task<>& waited) {
            const auto self = weak.Lock();
            if (!self || !waited.IsSucceeded())
                return;
            self->_waiting = false;
            // Set before the event is raised, so a listener that asks for availability already
            // gets true.
            self->_adAvailable = true;
            self->_status.Raise(RewardedVideoType::Any, RewardedVideoResult::Loaded);
        });
}

} // namespace Quadrel::Core
