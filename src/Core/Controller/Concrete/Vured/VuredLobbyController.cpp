/*
 * Drives the lobby where the player picks a table, and turns his press into a request or into a
 * popup that says why he cannot play. Tables, matchmaking state and the chosen table live in
 * VuredModel, which the end popup also writes to: its ShouldStartMatchmaking makes this lobby
 * start playing by itself. That start waits for the transition curtain and runs through
 * OnTransitionFinished, AutoPlay and the view. Leaving goes through the server: the back button
 * sends a request, and the screen closes when the model is no longer active.
 */
#include "Core/Controller/Concrete/Vured/VuredLobbyController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredHelper.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Loading/ITransitionController.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/Vured/IVuredPopupService.h"
#include "Core/Service/Vured/IVuredTimeManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

VuredLobbyController::VuredLobbyController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                           Handle<IContext> context) :
    BaseLobbyController(serviceLocator, std::move(context)), _schedule(serviceLocator->Get<IVuredTimeManager>()),
    _popups(serviceLocator->Get<IVuredPopupService>()), _vured(serviceLocator->Get<VuredModel>()),
    _prefs(serviceLocator->Get<IPrefs>()), _transitions(serviceLocator->Get<ITransitionController>()),
    _requests(serviceLocator->Get<IRequestService>()), _settings(serviceLocator->Get<SettingsModel>())
{
    ViewName = Core::ViewName::VuredLobbyView;
}

Task<std::optional<ViewData>> VuredLobbyController::LoadView()
{
    // Holds the controller while the view loads, as the code after the await subscribes it and
    // hands it out as a listener.
    const auto pin = Self(this);
    const ViewData data = co_await ViewGenerator->GetViewFromBottom<IVuredLobbyView>(Core::ViewName::VuredLobbyView, 5);
    if (const auto view = As<IVuredLobbyView>(data.View.Lock())) {
        if (_transitions)
            WhileLoaded.Add(_transitions->OnTransitionAnimationCompleted(), this,
                            &VuredLobbyController::OnTransitionFinished);
        view->SetListener(Handle<IVuredLobbyListener>(this));
        if (SessionService)
            SessionService->SetLobbyState(LobbyState::Vured);
    }
    co_return data;
}

void VuredLobbyController::OnViewLoaded()
{
    BaseLobbyController::OnViewLoaded();
    // Kept from here until OnViewUnloadStarted; the handlers below test it because events can
    // reach them outside that span.
    _view = ViewAs<IVuredLobbyView>();
    if (!_view)
        return;
    if (_settings)
        WhileLoaded.Add(_settings->OnLanguageChanged, this, [this] {
            if (_view)
                _view->OnLanguageChanged();
        });
    if (SessionService)
        SessionService->SetLobbyBeforeGame(LobbyState::Vured);
    if (_schedule)
        WhileLoaded.Add(_schedule->OnVuredTick(), this, &VuredLobbyController::OnVuredTick);
    if (Friends)
        WhileLoaded.Add(Friends->OnFriendListUpdated(), this, &VuredLobbyController::UpdateBadges);
    if (_vured) {
        WhileLoaded.Add(_vured->OnLobbyStateChanged, this, &VuredLobbyController::OnLobbyStateChanged);
        _vured->IsMatchmaking.Subscribe(WhileLoaded, this, &VuredLobbyController::OnMatchmakingChanged);
    }
    // Shows the remaining time at once; later values come with the ticks.
    if (_schedule)
        _view->UpdateVuredTime(_schedule->TimeLeft());
}

void VuredLobbyController::OnViewShown()
{
    BaseLobbyController::OnViewShown();
    if (!_view || !_vured || !User)
        return;
    // Opens the tutorial by itself until the key is saved. A player who returns to start a new
    // game is not interrupted: the key stays unset, so the tutorial comes up on a later visit.
    if (_prefs && !_prefs->GetBool(TutorialShownKey, false) && !_vured->ShouldStartMatchmaking) {
        if (const auto context = Context.Lock())
            context->Open<IVuredTutorialController>();
        _prefs->SetBool(TutorialShownKey, true);
    }
    // Tables that have not been received count as an empty list.
    const std::vector<VuredTableModel> all = _vured->VuredTables.value_or(std::vector<VuredTableModel>{});
    int count = 0;
    std::vector<VuredTableModel> shown = VuredHelper::GetEligibleTables(all, User->Chips(), count);
    // A player who fits no table still sees the whole list instead of an empty lobby; pressing
    // play there leads to the popup with the reason.
    if (count == 0)
        shown = all;
    _view->UpdateTables(shown, VuredHelper::GetEligibleTableIndexForUser(all, User->Chips()));
    UpdateBadges();
    // After a new game the curtain may already be gone by the time the lobby is up; its end is then not heard.
    if (!_transitions || _transitions->GetState() == ITransitionController::State::Closed)
        OnTransitionFinished();
}

// Clears the lobby state that LoadView set and lets go of the view, after which the handlers do
// nothing to it.
void VuredLobbyController::OnViewUnloadStarted()
{
    if (SessionService)
        SessionService->SetLobbyState(LobbyState::None);
    _view.reset();
}

void VuredLobbyController::OnTransitionFinished()
{
    // Can be called by the curtain's end and by OnViewShown for the same visit; the flag lets only
    // the first call start a game.
    if (!_vured || !_vured->ShouldStartMatchmaking)
        return;
    // Runs before the flag is lowered, because a play press that arrives during this call reads
    // the flag and is then tracked as coming from "game_end_popup".
    AutoPlay();
    _vured->ShouldStartMatchmaking = false;
}

void VuredLobbyController::AutoPlay()
{
    if (!_view || !_vured || !User)
        return;
    const std::vector<VuredTableModel> all = _vured->VuredTables.value_or(std::vector<VuredTableModel>{});
    _view->SetAutoPlay(VuredHelper::GetEligibleTableIndexForUser(all, User->Chips()));
}

// Checks in a fixed order: the mode's state, then whether the table exists, then the player's
// chips. The request is sent only when all three pass.
void VuredLobbyController::OnPlayButtonPressed(std::int64_t tableId)
{
    if (!_vured || !User)
        return;
    const std::vector<VuredTableModel> all = _vured->VuredTables.value_or(std::vector<VuredTableModel>{});
    const std::optional<VuredTableModel> table = VuredHelper::GetTableById(all, tableId);
    // Stored before the checks, so CurrentTable changes even when the press is refused; an unknown
    // id puts a default table there.
    _vured->CurrentTable = table.value_or(VuredTableModel{});
    // Tested before the missing table, so a player whose list is out of date is still told that
    // the mode has ended.
    if (_schedule && _schedule->State() == VuredState::Passive) {
        if (_popups)
            _popups->ShowVuredEndInfoPopup();
        return;
    }
    if (!table)
        return;
    const std::int64_t chips = User->Chips();
    // Separates the two reasons for a refusal by the lower limit. With a MinEntry of 1000, a
    // refused player with 800 chips is "under_qualified" and is shown the 1000 he needs; a refused
    // player with 9000 is "over_qualified".
    if (VuredHelper::IsUserEligible(*table, chips)) {
        _requests->SendVuredPlayNow(table->Id);
        Track(_vured->ShouldStartMatchmaking ? "game_end_popup" : "risky_lobby", "play_now", *table);
    } else if (chips < table->MinEntry) {
        if (_popups)
            _popups->ShowOutOfChipsPopup(table->MinEntry);
        Track("warning_popup", "seen", *table, "under_qualified");
    } else {
        Track("warning_popup", "seen", *table, "over_qualified");
        if (_popups) {
            // Both callbacks carry their own copy of the table, since they run after this method's
            // local is gone. Accepting starts AutoPlay, which picks a table by the player's chips,
            // while the event names the table that was refused.
            _popups->ShowTooGoodPopup(Weak(this,
                                           [this, table = *table] {
                                               AutoPlay();
                                               Track("warning_popup", "play_now", table);
                                           }),
                                      Weak(this, [this, table = *table] { Track("warning_popup", "close", table); }));
        }
    }
}

void VuredLobbyController::OnPlayCancelButtonPressed()
{
    _requests->SendVuredCancelPlayNow();
}

void VuredLobbyController::OnBackButtonPressed()
{
    // The screen closes when the answer leaves the mode.
    _requests->SendVuredLeave();
}

void VuredLobbyController::OnInfoButtonPressed()
{
    if (const auto context = Context.Lock())
        context->Open<IVuredInfoController>();
}

void VuredLobbyController::OnTutorialButtonPressed()
{
    // Opens the tutorial on request, whatever TutorialShownKey says, and leaves the key as it is.
    if (const auto context = Context.Lock())
        context->Open<IVuredTutorialController>();
}

void VuredLobbyController::OnFillTableButtonPressed()
{
    _requests->SendFillBotPlayersForRiskyAndVedozoGameRequest();
}

void VuredLobbyController::OnMatchmakingChanged(const bool& isMatchmaking)
{
    if (_view)
        _view->SetMatchMakingState(isMatchmaking);
}

void VuredLobbyController::OnLobbyStateChanged()
{
    // Only the end of the mode closes the lobby; other state changes pass without effect.
    if (_vured && !_vured->IsActive)
        if (const auto context = Context.Lock())
            context->Close<IVuredLobbyController>();
}

void VuredLobbyController::OnVuredTick(const std::string& text)
{
    if (_view)
        _view->UpdateVuredTime(text);
}

// Runs on each showing and on each change of the friend list; an update without a view is skipped.
void VuredLobbyController::UpdateBadges()
{
    if (!_view)
        return;
    _view->UpdateBadges(OnlineFriends(), LegalUpdated());
}

// Adds the table and the mode's id to every event sent from here. A table with Bet 100, MinEntry
// 1000 and MaxEntry 5000 gives the Class "100:1000:5000"; without the model the Attribute is
// empty.
void VuredLobbyController::Track(std::string_view kingdom, std::string_view phylum, const VuredTableModel& table,
                                 std::string_view family)
{
    BaseLobbyController::Track({.Counter = "risky",
                                .Kingdom = std::string(kingdom),
                                .Phylum = std::string(phylum),
                                .Class = Runtime::Format("{0}:{1}:{2}", table.Bet, table.MinEntry, table.MaxEntry),
                                .Family = std::string(family),
                                .Attribute = _vured ? _vured->Id : std::string()});
}

} // namespace Quadrel::Core
