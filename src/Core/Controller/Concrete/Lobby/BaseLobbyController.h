#pragma once

#include "Core/Controller/DisposableBaseController.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Tracking/ITrackable.h"
#include "Core/View/Interface/Lobby/ILobbyButtonsListener.h"
#include "Runtime/Handle.h"

#include <string_view>
#include <typeinfo>

namespace Quadrel::Core {

class FeedbackModel;
class IFriendsManager;
class ISessionService;
class TosPpModel;
class UserModel;

/// What the lobby screens (a room's table list, the Vured lobby) have in common: they cover the menu behind them
/// and come in behind the curtain, bring the top bar with them, and offer the friends and leaderboard panels,
/// settings and feedback, with the clicks tracked under the screen's own page name. Each hide unloads the view.
class BaseLobbyController : public DisposableBaseController<>, public virtual ILobbyButtonsListener, public ITrackable
{
public:
    BaseLobbyController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsOpaque() const override { return true; }
    bool IsSuperior() const override { return true; }
    bool TriggersTransitionAnimation() const override { return true; }
    /// Closes the friends panel and the leaderboard once the screen is hidden.
    Task<> Hide() override;

    void OnFriendButtonPressed() override;
    void OnLeaderboardButtonPressed() override;
    void OnSettingsButtonPressed() override;
    void OnFeedbackButtonPressed() override;

protected:
    /// Derived screens run this first in their own.
    void OnViewLoaded() override;
    void OnViewShown() override;

    /// Sends `event` with the user's genus.
    void Track(AnalyticsEvent event) const;
    /// What the badges of the friends and settings buttons show: the friends online, and whether the terms or the
    /// privacy policy changed since the player last accepted them.
    int OnlineFriends() const;
    bool LegalUpdated() const;

    std::shared_ptr<ITrackService> TrackService;
    std::shared_ptr<UserModel> User;
    std::shared_ptr<FeedbackModel> Feedback;
    std::shared_ptr<ISessionService> SessionService;
    std::shared_ptr<ILocalTrackingService> PageTracking;
    std::shared_ptr<IFriendsManager> Friends;
    std::shared_ptr<TosPpModel> TosPp;

private:
    bool TogglePanel(const std::type_info& key) const;
    void ClosePanel(const std::type_info& key) const;
    void TrackClick(std::string_view phylum) const;
};

} // namespace Quadrel::Core
