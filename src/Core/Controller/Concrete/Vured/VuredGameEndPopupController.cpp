/*
 * Shows the result of a finished hand and leads the player back to the lobby. Two inputs meet
 * here: the winning tiles, which the animation manager hands over at any time in the controller's
 * life, and the winner data, read from the game model once the view is loaded. ShowGameEnd sorts
 * the hand into draw or win, fills the popup and reports the result. For a win that arrives before
 * its tiles, the popup is filled again when they come. Both buttons end in LeaveToLobby, which
 * clears the hand's models, leaves flags for the lobby in VuredModel and then switches context.
 */
#include "Core/Controller/Concrete/Vured/VuredGameEndPopupController.h"

#include "Core/Contexts/ITransitionManager.h"
#include "Core/Controller/Concrete/Vured/IVuredAnimationManager.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

VuredGameEndPopupController::VuredGameEndPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                         Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), _settings(serviceLocator->Get<SettingsModel>()),
    _game(serviceLocator->Get<ActiveGameModel>()), _audio(serviceLocator->Get<IAudioController>()),
    _transitions(Handle<ITransitionManager>(serviceLocator->Get<ITransitionManager>())),
    _animations(serviceLocator->Get<IVuredAnimationManager>()), _user(serviceLocator->Get<UserModel>()),
    _vured(serviceLocator->Get<VuredModel>()), _tiles(serviceLocator->Get<VuredTileHelper>()),
    _tracking(serviceLocator->Get<ITrackService>())
{
    ViewName = Core::ViewName::VuredEndGamePopup;
    // The rack lays the winning hand out before this popup opens; its stars start from those tiles.
    if (_animations)
        _subscriptions.Add(_animations->TilesOfGameEndAction, this,
                           [this](const std::vector<TileViewHandle>& tiles, const TileViewHandle& lastThrownTile) {
                               // Kept as members because the tiles may arrive before there is a
                               // popup; ShowGameEnd then passes them on.
                               _tileViewList = tiles;
                               _lastThrownTile = lastThrownTile;
                               // A popup that opened first starts again from these tiles; it has counted nothing yet.
                               if (_gameEndPopup && _showsWin)
                                   InitializeWin();
                           });
}

VuredGameEndPopupController::~VuredGameEndPopupController() = default;

// Turns players into display rows in the order given. Null players are skipped, so there can be
// fewer rows than players, and a player without a name gets an empty one. The experience text
// joins the amount and a localized suffix, so the rows have to be built again when the language
// changes.
std::vector<VuredGameEndRow> VuredGameEndPopupController::RowsOf(const std::vector<TablePlayerPtr>& players)
{
    std::vector<VuredGameEndRow> rows;
    for (const TablePlayerPtr& player : players) {
        if (!player)
            continue;
        rows.push_back({.UserName = player->UserName.value_or(""),
                        .ChipChange = Util::ChipFormat(player->ChipChange),
                        .Experience = Runtime::Format("{0} {1}", player->GainedExperienceAmount,
                                                      Util::Localized("experience_shortened_uppercase_text")),
                        .PictureUrl = player->PpImageUrl});
    }
    return rows;
}

Task<std::optional<ViewData>> VuredGameEndPopupController::LoadView()
{
    // Keeps the controller alive until the view has arrived, since the popup pointer and the
    // listener are set after the await.
    const auto pin = Self(this);
    const ViewData data =
        co_await ViewGenerator->GetViewFromMiddle<IVuredGameEndPopup>(Core::ViewName::VuredEndGamePopup);
    _gameEndPopup = As<IVuredGameEndPopup>(data.View.Lock());
    if (_gameEndPopup)
        _gameEndPopup->SetVuredGameEndListener(Handle<IVuredGameEndListener>(this));
    co_return data;
}

void VuredGameEndPopupController::OnViewLoaded()
{
    _gameEndPopup = ViewAs<IVuredGameEndPopup>();
    // ShowGameEnd and InitializeWin use both pointers without a test and rely on this check.
    if (!_gameEndPopup || !_game)
        return;
    if (_settings)
        WhileLoaded.Add(_settings->OnLanguageChanged, this, &VuredGameEndPopupController::OnLanguageChanged);
    ShowGameEnd();
}

void VuredGameEndPopupController::OnViewUnloadStarted()
{
    // Dropping the popup and the win flag together stops a late tile event from filling a popup
    // that is being unloaded; the subscription itself goes on.
    _gameEndPopup.reset();
    _showsWin = false;
}

void VuredGameEndPopupController::ShowGameEnd()
{
    ActiveGameModel& game = *_game;
    const std::shared_ptr<const WinnerData> winnerData = game.LastWinnerData;
    // Missing winner data and data without a winner are both treated as a draw.
    if (!winnerData || !winnerData->Winner) {
        _isDraw = true;
        _tablePlayers = game.GetPlayers();
        if (_animations)
            _animations->SetUIView(Handle<IVuredTileAnimationView>(_gameEndPopup));
        // The multiplier is passed as the start and as the final value, so a draw has nothing to
        // count up; InitializeWin passes TotalMultiplier as the final value instead.
        _gameEndPopup->Initialize(_tileViewList, _lastThrownTile, RowsOf(_tablePlayers), game.Multiplier,
                                  Handle<IVuredAnimationManager>(_animations), true, game.Multiplier);
        TrackDraw();
        return;
    }
    const TablePlayerPtr& winner = winnerData->Winner;
    // An unknown user or one without an id counts as not having won, so the lost sound plays and
    // the result is reported as "lose".
    const bool won = _user && _user->UserId && *_user->UserId == winner->UserIdText();
    if (_audio)
        _audio->PlaySfx(won ? AudioClipType::Win : AudioClipType::Lost, 1, 0);
    _isDraw = false;
    _tablePlayers = game.GetPlayers();
    // Brings the winner to the front and keeps the others in order: A, B, W, C with winner W
    // becomes W, A, B, C. A winner who is not in the list is put in front of it, so the first row
    // is his either way.
    if (const auto found = std::ranges::find(_tablePlayers, winner); found != _tablePlayers.end())
        std::rotate(_tablePlayers.begin(), found, found + 1);
    else
        _tablePlayers.insert(_tablePlayers.begin(), winner);

    // The popup replaces the table's HUD as the target of the stars, and does so before Initialize
    // receives the animation manager.
    if (_animations)
        _animations->SetUIView(Handle<IVuredTileAnimationView>(_gameEndPopup));
    // From here on a tile event may call InitializeWin again, so _tablePlayers has to be in its
    // final order by now.
    _showsWin = true;
    InitializeWin();

    // Stays 0 when the user is unknown or has no seat in this game.
    std::int64_t change = 0;
    if (_user && _user->UserId)
        if (const TablePlayerPtr me = game.GetPlayerFromUserId(*_user->UserId))
            change = me->ChipChange;
    // The double is tested first, so a hand that is both a double and finished with a tarvo is
    // reported as "cift"; "duz" is what remains.
    const std::string kind = winnerData->IsDouble ? "cift" : winnerData->IsFinishedWithTarvo ? "tarvo" : "duz";
    Track(won, kind, change);
}

// Takes its input from members alone, so it can run a second time when the tiles come after the
// popup.
void VuredGameEndPopupController::InitializeWin()
{
    _gameEndPopup->Initialize(_tileViewList, _lastThrownTile, RowsOf(_tablePlayers), _game->Multiplier,
                              Handle<IVuredAnimationManager>(_animations), false, _game->TotalMultiplier);
}

// Sends two events for one won or lost hand. With a win, kind "duz" and a total multiplier of 12,
// the first has the Class "win:duz" and the second the Family "win:12".
void VuredGameEndPopupController::Track(bool won, const std::string& kind, std::int64_t value)
{
    if (!_tracking)
        return;
    const std::string result = won ? "win" : "lose";
    const std::string genus = _user ? _user->Genus() : std::string();
    _tracking->Track({.Counter = "game_end",
                      .Kingdom = "event",
                      .Phylum = "risky",
                      .Class = result + ":" + kind,
                      .Genus = genus,
                      .Value = value,
                      .Attribute = Runtime::Format("{0}:{1}", _game->GameId, _game->CurrentTableId)});
    _tracking->Track({.Counter = "risky",
                      .Phylum = "game_end",
                      .Class = TableClass(),
                      .Family = Runtime::Format("{0}:{1}", result, _game->TotalMultiplier),
                      .Genus = genus,
                      .Value = value,
                      .Attribute = Runtime::Format("{0}:{1}", _vured ? _vured->Id : std::string(), _game->GameId)});
}

// The draw's counterpart of Track: no chip change is sent, and the Family holds the plain
// multiplier, such as "draw:4", because there is no winning hand to raise it.
void VuredGameEndPopupController::TrackDraw()
{
    if (!_tracking)
        return;
    const std::string genus = _user ? _user->Genus() : std::string();
    const std::string period = _vured ? _vured->Id : std::string();
    _tracking->Track({.Counter = "game_end",
                      .Kingdom = "event",
                      .Phylum = "risky",
                      .Class = "draw",
                      .Genus = genus,
                      .Attribute = Runtime::Format("{0}:{1}", _game->GameId, period)});
    _tracking->Track({.Counter = "risky",
                      .Phylum = "game_end",
                      .Class = TableClass(),
                      .Family = Runtime::Format("draw:{0}", _game->Multiplier),
                      .Genus = genus,
                      .Attribute = Runtime::Format("{0}:{1}", period, _game->GameId)});
}

// Gives bet, lowest and highest entry as one text: 100, 1000 and 5000 become "100:1000:5000".
// Without a Vured model the three fields are empty.
std::string VuredGameEndPopupController::TableClass() const
{
    if (!_vured)
        return "::";
    const VuredTableModel& table = _vured->CurrentTable;
    return Runtime::Format("{0}:{1}:", table.Bet, table.MinEntry) + Runtime::Format("{0}", table.MaxEntry);
}

void VuredGameEndPopupController::OnClickNewGame()
{
    LeaveToLobby(true);
}

void VuredGameEndPopupController::OnClickLeaveTable()
{
    LeaveToLobby(false);
}

// The order matters: the hand's state is cleared and the lobby's flags are set before the switch,
// so the lobby finds them when it opens.
void VuredGameEndPopupController::LeaveToLobby(bool startMatchmaking)
{
    if (_game)
        _game->Reset();
    if (_tiles)
        _tiles->Reset();
    if (_vured) {
        // The lobby closes itself on a state change that finds IsActive false, so the mode is
        // marked active first.
        _vured->IsActive = true;
        // The flag is only raised here, never lowered; the lobby lowers it once it has started its
        // automatic play.
        if (startMatchmaking)
            _vured->ShouldStartMatchmaking = true;
    }
    if (const auto transitions = _transitions.Lock())
        transitions->Switch(ContextInitializerType::Menu, true);
}

void VuredGameEndPopupController::OnLanguageChanged()
{
    // Replaces only the player rows. Calling Initialize again would start the multiplier display
    // over.
    if (_gameEndPopup)
        _gameEndPopup->UpdatePlayers(RowsOf(_tablePlayers), _isDraw);
}

} // namespace Quadrel::Core
