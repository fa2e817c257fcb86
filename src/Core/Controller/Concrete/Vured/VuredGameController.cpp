/*
 * Runs the table screen: it loads the felt and the HUD, copies the stake and the multiplier from
 * ActiveGame into the HUD, reports each start of play and opens the end popup. The HUD also
 * becomes the animation manager's target, so it has to be loaded before that link is made. State
 * changes drive the rest: Playing refreshes the HUD, Ending puts it into its ended form. OnLevelUp
 * and OnGameEnd meet in _levelUpTask, which holds the end popup back while a level-up popup is
 * open. The listeners in _vuredListeners are dropped on unload or on disconnect, whichever comes
 * first.
 */
#include "Core/Controller/Concrete/Vured/VuredGameController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Vured/IVuredAnimationManager.h"
#include "Core/Controller/Concrete/Vured/IVuredScreens.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/TimeBonus/ITimeBonusManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

VuredGameController::VuredGameController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                         Handle<IContext> context) :
    BaseGameController(serviceLocator, std::move(context)), _animations(serviceLocator->Get<IVuredAnimationManager>()),
    _vured(serviceLocator->Get<VuredModel>()), _level(serviceLocator->Get<ILevelService>()),
    _timeBonus(serviceLocator->Get<ITimeBonusManager>()), _settings(serviceLocator->Get<SettingsModel>())
{
    ViewName = Core::ViewName::VuredGameView;
}

Task<std::optional<ViewData>> VuredGameController::LoadView()
{
    // Holds the controller for the whole coroutine; both awaits below are followed by writes to
    // members, which need it alive.
    const auto pin = Self(this);
    Task<ViewData> background = ViewGenerator->GetViewFromDefault<IVuredGameBaseUIView>(Core::ViewName::VuredGameBase);
    Task<ViewData> hud = ViewGenerator->GetViewFromMiddle<IVuredGameUIView>(Core::ViewName::VuredGameView);
    const ViewData backgroundData = co_await background;
    _baseView = As<IVuredGameBaseUIView>(backgroundData.View.Lock());
    if (const auto felt = _baseView.Lock())
        felt->Show();
    const ViewData hudData = co_await hud;
    _gameView = As<IVuredGameUIView>(hudData.View.Lock());
    if (const auto view = _gameView.Lock()) {
        view->SetListener(Handle<IVuredGameListener>(this));
        if (_animations)
            _animations->SetUIView(Handle<IVuredTileAnimationView>(view));
    }
    // Fills the HUD before its data is returned, so the stake and the multiplier are set by the
    // time OnViewLoaded runs.
    FillGameView();
    co_return hudData;
}

void VuredGameController::OnViewLoaded()
{
    BaseGameController::OnViewLoaded();
    // When WhileLoaded already holds a subscription, the handlers below are not added a second
    // time; a doubled level-up handler would open two popups for one level.
    if (!WhileLoaded.Empty())
        return;
    if (_settings)
        WhileLoaded.Add(_settings->OnLanguageChanged, this, &VuredGameController::OnLanguageChanged);
    if (_level)
        _vuredListeners.Add(_level->OnLevelUp(), this, &VuredGameController::OnLevelUp);
    _vuredListeners.Add(ActiveGame->OnReturnToRoom, this, [this] { ReturnToRoom(); });
    ActiveGame->SourceValue = "risky";
}

void VuredGameController::OnViewUnloadStarted()
{
    // With the task gone, IsWaitingForLevelUp answers false and a hand that ends later does not
    // wait for this popup.
    _levelUpTask.reset();
    BaseGameController::OnViewUnloadStarted();
    RemoveTableListeners();
    if (const auto felt = _baseView.Lock())
        felt->Dispose();
}

void VuredGameController::OnDisconnected()
{
    // The listeners go before the base class handles the lost link, so a level-up or a return to
    // the room raised during that handling is not acted on here.
    RemoveTableListeners();
    BaseGameController::OnDisconnected();
}

void VuredGameController::RemoveTableListeners()
{
    _vuredListeners.Clear();
}

void VuredGameController::OnLeaveTablePressed()
{
    // A bot plays the rest of the hand for a player who leaves, and his stake stays in the pot.
    LeaveAfterConfirming(Util::LocalizedFormat("exit", Util::ChipFormat(ActiveGame->GameCost, false, false)));
}

void VuredGameController::FillGameView()
{
    if (const auto view = _gameView.Lock()) {
        view->SetGameData(ActiveGame->GameCost);
        view->SetMultiplier(ActiveGame->Multiplier, false);
    }
}

void VuredGameController::OnGameStateChanged(ActiveGameModel::State state, std::int64_t gameId)
{
    BaseGameController::OnGameStateChanged(state, gameId);
    if (state == ActiveGameModel::State::Ending) {
        // A question still open would say that leaving costs the stake, which the hand has settled.
        CloseLeaveQuestion();
        if (const auto view = _gameView.Lock())
            view->OnVuredGameEnded();
    } else if (state == ActiveGameModel::State::Playing) {
        // The model may hold a new stake or multiplier by now, so the HUD is filled again and does
        // not keep what LoadView wrote.
        FillGameView();
        TrackGameStart();
    }
}

void VuredGameController::TrackGameStart()
{
    if (!TrackService)
        return;
    const std::string genus = User ? User->Genus() : std::string();
    TrackService->Track({.Counter = "game_start",
                         .Kingdom = "event",
                         .Phylum = "risky",
                         .Class = "play",
                         .Genus = genus,
                         .Attribute = Runtime::Format("{0}:{1}", ActiveGame->GameId, ActiveGame->CurrentTableId)});
    // Three empty fields joined by colons, the same shape as a filled value. A table with Bet 100,
    // MinEntry 1000 and MaxEntry 5000 gives "100:1000:5000"; a CurrentTable whose Id is 0 counts
    // as no table and leaves "::".
    std::string table = "::";
    if (_vured && _vured->CurrentTable.Id != 0) {
        const VuredTableModel& current = _vured->CurrentTable;
        table = Runtime::Format("{0}:{1}:{2}", current.Bet, current.MinEntry, current.MaxEntry);
    }
    TrackService->Track(
        {.Counter = "risky",
         .Phylum = "game_start",
         .Class = table,
         .Genus = genus,
         .Attribute = Runtime::Format("{0}:{1}", _vured ? _vured->Id : std::string(), ActiveGame->GameId)});
}

void VuredGameController::OnGameEnd()
{
    BaseGameController::OnGameEnd();
    if (_timeBonus)
        _timeBonus->HideView();
    // The task is dropped on purpose: OnGameEnd cannot wait, and the coroutine keeps its own hold
    // on the controller.
    static_cast<void>(OpenEndPopupAfterLevelUp());
}

Task<> VuredGameController::OpenEndPopupAfterLevelUp()
{
    const auto pin = Self(this);
    // Works on a copy of the task, because the callback set in OnLevelUp may empty _levelUpTask
    // while this coroutine is suspended.
    if (_levelUpTask) {
        // A popup closed without a collect ends its task cancelled; either way the hand's end goes on.
        const Task<bool> levelUp = *_levelUpTask;
        try {
            co_await levelUp;
        } catch (...) {
        }
        _levelUpTask.reset();
    }
    // Reached at once when no level-up popup is open, otherwise after it has closed; the context
    // is looked up only now, since it may have gone during the wait.
    if (const auto context = Context.Lock())
        context->Open<IVuredGameEndPopupController>();
}

void VuredGameController::OnLevelUp(std::int32_t previousLevel, std::int32_t level, std::int64_t prize)
{
    Logger::Info("VuredGameController OnLevelUp");
    std::optional<Task<bool>> opened = OpenLevelUp(previousLevel, level, prize);
    // A popup that did not open leaves nothing to wait for.
    if (!opened)
        return;
    // Stored before the callback is attached. If the callback ran straight away for a finished
    // task, the opposite order would leave that task behind and IsWaitingForLevelUp would stay
    // true.
    _levelUpTask = *opened;
    opened->Callback(Weak(this, [this](const Task<bool>&) { _levelUpTask.reset(); }));
}

void VuredGameController::OnLanguageChanged()
{
    // Sets only the stake again; the multiplier keeps whatever the HUD shows at the moment.
    if (const auto view = _gameView.Lock())
        view->SetGameData(ActiveGame->GameCost);
}

} // namespace Quadrel::Core
