/*
 * Runs a race table on top of the common table controller: it loads a background view and a HUD
 * view, listens to the level, race and game events, and opens the result when the game ends.
 * Subscriptions are made once the HUD has loaded and are cleared on a disconnect. The level-up
 * popup and the result share one stored task, which the end of the game waits for, so the result
 * never covers a level-up popup that is still open. Game start and end are reported through a
 * single tracking helper.
 */
#include "Core/Controller/Concrete/Vedozo/VedozoGameController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Store/IStoreController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoScreens.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

VedozoGameController::VedozoGameController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                           Handle<IContext> context) :
    BaseGameController(serviceLocator, std::move(context)), _level(serviceLocator->Get<ILevelService>()),
    _vedozo(serviceLocator->Get<IVedozoService>()), _basicPopups(serviceLocator->Get<IBasicPopupManager>())
{
    ViewName = Core::ViewName::VedozoGameView;
}

// The wild tile outranks the double: a finish with both set gives "tarvo", and "cift" is given
// only when no wild tile ended the game.
std::string VedozoGameController::FinishKind(bool finishedWithWildTile, bool wentDouble)
{
    if (finishedWithWildTile)
        return "tarvo";
    return wentDouble ? "cift" : "duz";
}

// Both views are requested before either is awaited, but the background is awaited and shown
// first, so the HUD comes up over a table that is already there. Only the HUD's data is returned,
// so this class has to show and dispose the background itself.
Task<std::optional<ViewData>> VedozoGameController::LoadView()
{
    const auto pin = Self(this);
    Task<ViewData> background =
        ViewGenerator->GetViewFromDefault<IVedozoGameBaseUIView>(Core::ViewName::VedozoGameBase);
    Task<ViewData> hud = ViewGenerator->GetViewFromMiddle<IVedozoGameUIView>(Core::ViewName::VedozoGameView);
    const ViewData backgroundData = co_await background;
    _baseView = As<IVedozoGameBaseUIView>(backgroundData.View.Lock());
    if (const auto felt = _baseView.Lock())
        felt->Show();
    const ViewData hudData = co_await hud;
    _gameView = As<IVedozoGameUIView>(hudData.View.Lock());
    if (const auto view = _gameView.Lock())
        view->SetListener(Handle<IVedozoGameListener>(this));
    co_return hudData;
}

void VedozoGameController::OnViewLoaded()
{
    BaseGameController::OnViewLoaded();
    ActiveGame->SourceValue = "vedozo_race";
    // The race table listens from its view's first show until the view goes or the connection drops.
    if (!WhileLoaded.Empty())
        return;
    // A repeated call finds the list filled and returns above, so no handler is added twice. After
    // a disconnect the list is empty and the next load subscribes afresh.
    if (_level)
        WhileLoaded.Add(_level->OnLevelUp(), this, &VedozoGameController::OnLevelUp);
    if (_vedozo)
        WhileLoaded.Add(_vedozo->OnGameEnd(), this, &VedozoGameController::OnVedozoGameEnd);
    WhileLoaded.Add(ActiveGame->OnGameFinishError, this, &VedozoGameController::OnGameFinishError);
    WhileLoaded.Add(ActiveGame->OnReturnToRoom, this, [this] { ReturnToRoom(); });
    WhileLoaded.Add(ActiveGame->OnSortFinished, this, &VedozoGameController::OnSortFinished);
}

void VedozoGameController::OnViewUnloadStarted()
{
    // Only the stored copy is dropped. A result that already waits holds its own copy of the task
    // and is not affected.
    _levelUpTask.reset();
    BaseGameController::OnViewUnloadStarted();
    if (const auto felt = _baseView.Lock())
        felt->Dispose();
}

void VedozoGameController::OnDisconnected()
{
    // The race's handlers are removed before the common handling of the lost connection, so
    // nothing raised during it can reach them.
    WhileLoaded.Clear();
    BaseGameController::OnDisconnected();
}

void VedozoGameController::OnSortFinished()
{
    // The sign needs only to know which kinds occur, not how many: one run and two pairs give true
    // and true, an empty rack gives false and false.
    bool groupOrRun = false, pair = false;
    for (const auto& set : ActiveGame->SortedTiles) {
        if (!set)
            continue;
        groupOrRun = groupOrRun || set->IsGroup() || set->IsRun();
        pair = pair || set->IsPair();
    }
    if (const auto felt = _baseView.Lock())
        felt->FillSortedSign(groupOrRun, pair);
}

void VedozoGameController::OnLevelUp(std::int32_t previousLevel, std::int32_t level, std::int64_t prize)
{
    Logger::Info("VedozoGameController OnLevelUp");
    std::optional<Task<bool>> opened = OpenLevelUp(previousLevel, level, prize);
    // A popup that did not open leaves nothing to wait for.
    if (!opened)
        return;
    // The task is stored before the callback is attached. If the popup had already finished and
    // the callback ran at once, the other order would leave a finished task stored.
    _levelUpTask = *opened;
    opened->Callback(Weak(this, [this](const Task<bool>&) { _levelUpTask.reset(); }));
}

void VedozoGameController::OnGameStateChanged(ActiveGameModel::State state, std::int64_t gameId)
{
    BaseGameController::OnGameStateChanged(state, gameId);
    if (state != ActiveGameModel::State::Playing || !_vedozo)
        return;
    // A start is tracked twice: once with the player's step and the insurance and checkpoint
    // states, once as the general game start with the game and table ids. Missing user data is
    // tracked as step 0.
    const auto user = _vedozo->GetVedozoUserData();
    TrackEvent("vedozo_race", "game_start", Runtime::Format("{0}", user ? user->Step : 0),
               Runtime::Format("{0}:{1}", _vedozo->IsInsuranceActive(), _vedozo->IsCheckpointActive()),
               _vedozo->GetTrackingAttribute() + ":" + Runtime::Format("{0}", gameId));
    TrackEvent("game_start", "event", "vedozo_race", "play",
               Runtime::Format("{0}:{1}", gameId, ActiveGame->CurrentTableId));
}

void VedozoGameController::InternalOnPlayerLeft(const TablePlayerPtr& player)
{
    BaseGameController::InternalOnPlayerLeft(player);
    TrackEvent("game_end", "event", "vedozo_race", "not_active",
               Runtime::Format("{0}:{1}", ActiveGame->GameId, ActiveGame->CurrentTableId));
}

// Tracks the end and then opens the result. The class joins the outcome with the winner's way of
// finishing, so a race lost to a double reads "Lost : cift", while a tie stays "Tie : " because it
// has no winner to describe.
void VedozoGameController::OnVedozoGameEnd(VedozoGameResult::Result result,
                                           const std::optional<std::string>& /*winnerName*/, std::int64_t, bool)
{
    std::string clazz = result == VedozoGameResult::Result::Tie   ? "Tie : "
                        : result == VedozoGameResult::Result::Won ? "Won : "
                                                                  : "Lost : ";
    if (result != VedozoGameResult::Result::Tie && ActiveGame->LastWinnerData)
        clazz += FinishKind(ActiveGame->LastWinnerData->IsFinishedWithTarvo, ActiveGame->LastWinnerData->IsDouble);
    TrackEvent("game_end", "event", "vedozo_race", clazz,
               Runtime::Format("{0}:{1}", ActiveGame->GameId, ActiveGame->CurrentTableId));
    // Nobody awaits this task; the coroutine keeps the controller alive by itself until the popup
    // has been opened.
    static_cast<void>(OpenResultAfterLevelUp());
}

Task<> VedozoGameController::OpenResultAfterLevelUp()
{
    const auto pin = Self(this);
    if (_levelUpTask) {
        // Waits on a copy, because the stored task is reset when the level-up popup closes or the
        // view unloads, both of which can happen during the wait.
        const Task<bool> levelUp = *_levelUpTask;
        try {
            // A level-up popup that fails counts as closed: the exception is swallowed so that the
            // player still gets the result.
            co_await levelUp;
        } catch (...) {
        }
    }
    // The context is locked only after the wait, as it may have gone in the meantime; then no
    // result is opened.
    if (const auto context = Context.Lock(); context && _vedozo)
        context->Open<IVedozoGameEndController>(_vedozo->LastWinner());
}

void VedozoGameController::OnGameFinishError(Constants::GameEndStatus errorCode)
{
    if (!_basicPopups)
        return;
    // A code other than the two named ones falls back to the first message, so a text is shown for
    // every error.
    const char* term = errorCode == Constants::GameEndStatus::NoDoublePairInHand ? "game_end_error_2"
                       : errorCode == Constants::GameEndStatus::NoRunPairInHand  ? "game_end_error_3"
                                                                                 : "game_end_error_1";
    _basicPopups->CreateBasicPopup(BasicPopupModel::Builder()
                                       .SetMessage(Util::Localized(term))
                                       .SetRightButton({.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                                       .Build(),
                                   false);
}

void VedozoGameController::OnLeaveTablePressed()
{
    // A player is never kept at a race table: leaving a game that runs loses it, so the player confirms that first.
    LeaveAfterConfirming(Util::Localized("vedozo_leave_table_confirm"));
}

void VedozoGameController::OnBuyPressed()
{
    // The race sells tickets: the store opens on them.
    if (Store) {
        Store->Source = "shop";
        Store->SetStoreSection(EStoreSection::Tickets);
    }
    if (const auto context = Context.Lock())
        context->Open<IStoreController>();
}

void VedozoGameController::TrackEvent(std::string counter, std::string kingdom, std::string phylum, std::string clazz,
                                      std::string attribute) const
{
    if (!TrackService)
        return;
    TrackService->Track({.Counter = std::move(counter),
                         .Kingdom = std::move(kingdom),
                         .Phylum = std::move(phylum),
                         .Class = std::move(clazz),
                         .Genus = User ? User->Genus() : std::string(),
                         .Attribute = std::move(attribute)});
}

} // namespace Quadrel::Core
