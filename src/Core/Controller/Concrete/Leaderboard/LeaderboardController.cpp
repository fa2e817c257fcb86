/*
 * Fills the leaderboard popup with the section selected last. Showing the popup clears the
 * selection and gives the view its context; the view reports a section, which starts a request,
 * and the answer is drawn if that section is still selected. The close button and the back key
 * share one closing method.
 */
#include "Core/Controller/Concrete/Leaderboard/LeaderboardController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Profile/ProfileOpener.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Service/Leaderboard/ILeaderboardService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

LeaderboardController::LeaderboardController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                             Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), _service(serviceLocator->Get<ILeaderboardService>()),
    _room(serviceLocator->Get<CurrentRoomModel>()), _vured(serviceLocator->Get<VuredModel>()),
    _profileOpener(New<ProfileOpener>(*serviceLocator, Context))
{
    ViewName = Core::ViewName::Leaderboard;
}

Task<std::optional<ViewData>> LeaderboardController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromMiddle<ILeaderboardView>(Core::ViewName::Leaderboard);
    // Set while loading, because OnViewShown relies on the view reporting its section to this
    // listener.
    if (const auto view = As<ILeaderboardView>(data.View.Lock()))
        view->SetListener(Handle<ILeaderboardListener>(this));
    co_return data;
}

void LeaderboardController::OnViewShown()
{
    BaseController::OnViewShown();
    // Either model is enough, and a missing one counts as no.
    const bool inRoom = (_room && _room->IsInLobby()) || (_vured && _vured->IsActive);
    // Must come before SetContext: clearing afterwards would wipe the section just reported, and
    // its list would be dropped on arrival.
    _selected.reset();
    // The view selects the top players, which reports the section back here.
    if (const auto view = ViewAs<ILeaderboardView>())
        view->SetContext(inRoom);
}

void LeaderboardController::OnLeaderBoardSectionPressed(LeaderboardType type)
{
    // Recorded before the request, so even an immediate answer finds its section selected.
    _selected = type;
    if (!_service)
        return;
    _service->GetPlayers(type).Callback(Weak(this, [this, type](const Task<std::vector<LeaderboardPlayer>>& players) {
        // Requests are not cancelled, so a late list of a section left meanwhile must not fill the view.
        if (!players.IsSucceeded() || _selected != type)
            return;
        if (const auto view = ViewAs<ILeaderboardView>())
            view->FillView(players.Result());
    }));
}

void LeaderboardController::OnPlayerDetailButtonPressed(std::int64_t userId)
{
    _profileOpener->Open(userId, ProfileTab::Statics);
}

void LeaderboardController::OnBackButtonPressed()
{
    // Without a context the popup can only hide itself.
    if (const auto context = Context.Lock())
        context->Close<ILeaderboardController>();
    else
        Hide().Forget();
}

} // namespace Quadrel::Core
