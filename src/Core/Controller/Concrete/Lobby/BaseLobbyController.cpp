/*
 * Implements what the lobby screens share: it opens and closes panels and other controllers
 * through the context, and reports clicks to the tracking service. The context is held as a
 * handle, so it is locked at each use and a context that is gone turns the call into a no-op. The
 * services come from the locator once, in the constructor, and the ones used here are tested for
 * null first, so a missing one only drops its own feature. The two side panels exclude each other,
 * since each panel button closes the other panel before it toggles its own.
 */
#include "Core/Controller/Concrete/Lobby/BaseLobbyController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Feedback/FeedbackController.h"
#include "Core/Controller/Concrete/Hud/HudController.h"
#include "Core/Controller/Concrete/Leaderboard/LeaderboardController.h"
#include "Core/Controller/Concrete/Lobby/LobbyPanels.h"
#include "Core/Controller/Concrete/Lobby/LobbyScreens.h"
#include "Core/Controller/Concrete/Settings/SettingsController.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

BaseLobbyController::BaseLobbyController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                         Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), TrackService(serviceLocator->Get<ITrackService>()),
    User(serviceLocator->Get<UserModel>()), Feedback(serviceLocator->Get<FeedbackModel>()),
    SessionService(serviceLocator->Get<ISessionService>()), PageTracking(serviceLocator->Get<ILocalTrackingService>()),
    Friends(serviceLocator->Get<IFriendsManager>()), TosPp(serviceLocator->Get<TosPpModel>())
{}

void BaseLobbyController::OnViewLoaded()
{
    // A friends panel may still be open from before this screen, which starts without it.
    ClosePanel(typeid(IFriendsController));
}

void BaseLobbyController::OnViewShown()
{
    DisposableBaseController::OnViewShown();
    // The menu keeps the top bar up under all its screens; opening it again would put it in front of this screen
    // and hand it the back key.
    const auto context = Context.Lock();
    if (!context)
        return;
    const auto hud = context->Find(typeid(IHudController));
    // The loading test matters as much as the active one: a bar that is still loading is not
    // active yet, and would be opened a second time.
    if (hud && !hud->IsActive() && !hud->ViewLoading())
        context->Open<IHudController>();
}

Task<> BaseLobbyController::Hide()
{
    // Keeps this controller alive to the end of the call, in case the steps below release the last
    // other reference to it.
    const auto pin = Self(this);
    // The task is not awaited here, so the panels close as soon as the base call returns, and the
    // caller waits for the end of the hiding.
    Task<> hidden = DisposableBaseController::Hide();
    ClosePanel(typeid(IFriendsController));
    ClosePanel(typeid(ILeaderboardController));
    return hidden;
}

bool BaseLobbyController::TogglePanel(const std::type_info& key) const
{
    const auto context = Context.Lock();
    // The name is qualified because the member of the same name hides the free function. A lost
    // context gives false, which the button handlers take as a reason not to track the click.
    return context && Core::TogglePanel(*context, key);
}

void BaseLobbyController::ClosePanel(const std::type_info& key) const
{
    if (const auto context = Context.Lock())
        Core::ClosePanel(*context, key);
}

void BaseLobbyController::OnFriendButtonPressed()
{
    const auto pin = Self(this);
    ClosePanel(typeid(ILeaderboardController));
    if (TogglePanel(typeid(IFriendsController)))
        TrackClick("friend_list");
}

void BaseLobbyController::OnLeaderboardButtonPressed()
{
    const auto pin = Self(this);
    ClosePanel(typeid(IFriendsController));
    if (TogglePanel(typeid(ILeaderboardController)))
        TrackClick("top_25");
}

void BaseLobbyController::OnSettingsButtonPressed()
{
    const auto pin = Self(this);
    if (const auto context = Context.Lock())
        context->Open<ISettingsController>(SettingsControllerData{.IsLogoutButtonEnabled = true});
    TrackClick("settings");
}

void BaseLobbyController::OnFeedbackButtonPressed()
{
    const auto pin = Self(this);
    if (TrackService) {
        // The kingdom is the parent path of the page tracking, empty when there is none, and not
        // the screen's own name that TrackClick sends.
        const std::optional<std::string> parent = PageTracking ? PageTracking->GetParentPath() : std::nullopt;
        TrackService->Track({.Counter = "click",
                             .Kingdom = parent.value_or(""),
                             .Phylum = "feedback",
                             .Class = "click",
                             .Family = User ? User->Genus() : ""});
    }
    // Set before the feedback screen opens, so that the origin is already in the model when the
    // screen starts.
    if (Feedback)
        Feedback->Origin = "menu";
    ClosePanel(typeid(IFriendsController));
    ClosePanel(typeid(ILeaderboardController));
    if (const auto context = Context.Lock())
        context->Open<IFeedbackController>();
}

void BaseLobbyController::TrackClick(std::string_view phylum) const
{
    Track({.Counter = "click", .Kingdom = TrackingName(), .Phylum = std::string(phylum)});
}

void BaseLobbyController::Track(AnalyticsEvent event) const
{
    if (!TrackService)
        return;
    // Replaces a genus that the caller filled in; without a user model the event goes out as it
    // was given.
    if (User)
        event.Genus = User->Genus();
    TrackService->Track(std::move(event));
}

int BaseLobbyController::OnlineFriends() const
{
    return Friends ? Friends->OnlineCount() : 0;
}

bool BaseLobbyController::LegalUpdated() const
{
    return TosPp && (TosPp->PpUpdated || TosPp->TosUpdated);
}

} // namespace Quadrel::Core
