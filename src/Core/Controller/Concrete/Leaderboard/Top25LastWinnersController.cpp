/*
 * Offers last week's top lists once per player and week. CanShow compares the stored record with
 * the player's state before the popup opens, LoadView connects the view to this listener, and
 * OnViewShown fills it and then stores the week's expiry as seen. Reading and writing the record
 * must use the same user id, or the popup would come back.
 */
#include "Core/Controller/Concrete/Leaderboard/Top25LastWinnersController.h"

#include "Core/Model/Leaderboard/PreviousTop25Model.h"
#include "Core/Model/Leaderboard/Top25PrefData.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

Top25LastWinnersController::Top25LastWinnersController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                       const std::shared_ptr<IControllerListener>& owner,
                                                       CampaignPtr campaign) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), _campaign(std::move(campaign)),
    _lastWeek(serviceLocator->Get<PreviousTop25Model>()), _user(serviceLocator->Get<UserModel>()),
    _prefs(serviceLocator->Get<IPrefs>())
{
    ViewName = Core::ViewName::Top25WinnersView;
}

std::string Top25LastWinnersController::UserId() const
{
    return _user ? _user->UserId.value_or("") : "";
}

// Lists must be present in every case. Without preferences the seen-before test is skipped, and
// without a campaign its own condition counts as met.
bool Top25LastWinnersController::CanShow()
{
    if (!_lastWeek || _lastWeek->IsEmpty())
        return false;
    if (_prefs && !Top25PrefData::Load(*_prefs, UserId()).ShouldShowLeaderboard())
        return false;
    return !_campaign || _campaign->CanShow();
}

Task<std::optional<ViewData>> Top25LastWinnersController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<ITop25LastWinnersView>(Core::ViewName::Top25WinnersView);
    if (const auto view = As<ITop25LastWinnersView>(data.View.Lock()))
        view->SetListener(Handle<ITop25LastWinnerListener>(this));
    co_return data;
}

void Top25LastWinnersController::OnViewShown()
{
    BaseCampaignController::OnViewShown();
    const auto view = ViewAs<ITop25LastWinnersView>();
    // Leaving here also skips the record below, so a week that could not be drawn is not marked as
    // seen.
    if (!view || !_lastWeek)
        return;
    view->Fill(_lastWeek->Tournament(), _lastWeek->Safe(), _lastWeek->Chip(), UserId());
    // These winners are not offered again; the next week's are, once this week is over.
    if (_prefs)
        Top25PrefData{.PrevWeekLastSeen = _lastWeek->ExpireTime()}.Save(*_prefs, UserId());
}

void Top25LastWinnersController::OnClosed()
{
    Hide().Forget();
}

} // namespace Quadrel::Core
