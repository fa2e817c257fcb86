/*
 * Fills and runs the popup that shows a hand's result. Awake binds the QML fields and buttons,
 * Fill lays out one row per player, sizes the frame and starts the countdown, and Countdown
 * redraws the info line each second. When the count runs out and DisposeAfterCountdown has been
 * called, EndAction tells the listener to leave the table or start a new game, depending on the
 * game mode. Hide stops the countdown, so a popup closed early takes no end action.
 */
#include "Core/View/Concrete/Game/Popups/EndGamePopupView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Runtime/IClock.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

namespace {

bool IsContinuous(ActiveGameModel::GameMode mode)
{
    // These two modes share both the countdown's wording and the end action, which leaves the
    // table instead of asking for a new game.
    return mode == ActiveGameModel::GameMode::ContinuousPlay || mode == ActiveGameModel::GameMode::WatchPlay;
}

/// Only addresses on the web are fetched; anything else keeps the initial.
QString PictureUrl(const std::optional<std::string>& url)
{
    if (!url || !(url->starts_with("https://") || url->starts_with("http://")))
        return {};
    return QString::fromStdString(*url);
}

void SetText(QQuickItem& area, const char* field, std::string_view text)
{
    Platform::SetPlainText(Platform::FieldOf(area, field), text);
}

} // namespace

void EndGamePopupView::Awake()
{
    AnimatedPopupMonoView::Awake();
    _wrapper = &Field("popupWrapper");
    _fadeGroup = &Field("fadeGroup");
    _infoText = &Field("infoText");
    // The names are built as "area0" to "area4", so AreaCount and the rows in the QML have to
    // change together.
    for (int i = 0; i < AreaCount; ++i)
        _areas[i] = &Field(("area" + std::to_string(i)).c_str());
    auto& leave = Engine::UiButton::Attach(GetNode(), Field("leaveButton"));
    leave.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnClickLeaveTable();
    }));
    leave.Item()->setProperty("text", QString::fromStdString(Util::Localized("game_end_popup_leave_table")));
    _leave = &leave;
    auto& browse = Engine::UiButton::Attach(GetNode(), Field("browseTableButton"));
    browse.AddOnClickListener(Weak(this, [this] { ToggleBrowseTable(); }));
    _browse = &browse;
}

AnimatedPopupData EndGamePopupView::GetAnimatedPopupData()
{
    return {.Content = _wrapper, .StartDelayTime = 0, .LeftButton = _leave ? _leave->Item() : nullptr};
}

void EndGamePopupView::Fill(const std::vector<TablePlayerPtr>& players, std::int64_t winnerChips, bool isSafeBroken,
                            std::int64_t safeAmount, bool isTie, ActiveGameModel::GameMode gameType)
{
    _gameType = gameType;
    _isTie = isTie;
    if (const auto browse = _browse.Lock())
        browse->Item()->setProperty("text",
                                    QString::fromStdString(Util::Localized("game_end_popup_browse_table_text")));
    if (QQuickItem* container = OptionalField("playerAreaContainer"))
        container->setVisible(true);
    // The height depends on _isTie, which decides the rows that count, so it is set after that
    // flag.
    SetPopupHeight(static_cast<int>(players.size()));
    // Filling again while the countdown runs updates the rows but does not restart the time. The
    // remaining time is set before the routine starts because Countdown takes its total from it.
    if (!_countdown) {
        _remainingTime = isSafeBroken ? SafeBrokenCountdown : FullCountdown;
        _countdown = StartRoutine(Countdown());
    }
    // A broken safe adds to the winner's prize: 1000 chips and a safe of 500 show as 1500.
    const std::int64_t chips = isSafeBroken ? winnerChips + safeAmount : winnerChips;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Row 0 has the winner's layout, so a tie leaves it out and player 0 goes to row 1.
        // Players beyond the last row are skipped.
        const std::size_t index = isTie ? i + 1 : i;
        if (index >= _areas.size() || !_areas[index] || !players[i])
            continue;
        // Without a tie the first player in the list is taken as the winner, so the caller has to
        // put him there.
        const AreaKind kind = isTie ? AreaKind::Draw : i == 0 ? AreaKind::Winner : AreaKind::Loser;
        FillArea(*_areas[index], *players[i], kind, chips);
    }
}

void EndGamePopupView::SetPopupHeight(int playerCount)
{
    if (!_wrapper)
        return;
    double height = PopupChrome;
    // Counts the same rows that Fill uses, with the same shift for a tie. Two rows of 80 and 60
    // give 156 + 80 + 60 = 296.
    for (int i = 0; i < playerCount; ++i) {
        const int index = _isTie ? i + 1 : i;
        if (index < AreaCount && _areas[index])
            height += _areas[index]->height();
    }
    _wrapper->setHeight(height);
}

void EndGamePopupView::FillArea(QQuickItem& area, const TablePlayer& player, AreaKind kind, std::int64_t chips)
{
    area.setVisible(true);
    area.setProperty("pictureUrl", PictureUrl(player.PpImageUrl));
    SetText(area, "nameText", player.UserName.value_or(std::string()));
    SetText(area, "levelText",
            std::to_string(player.GainedExperienceAmount) + " " +
                Util::Localized("experience_shortened_uppercase_text"));
    Platform::FieldOf(area, "crown").setVisible(kind == AreaKind::Winner);
    // Every row is passed the prize, but only the winner's shows it; losers and tied players show
    // "0".
    SetText(area, "chipText", kind == AreaKind::Winner ? Util::ChipFormat(chips, false, false) : std::string("0"));
    QQuickItem& result = Platform::FieldOf(area, "resultText");
    result.setVisible(kind != AreaKind::Loser);
    if (kind == AreaKind::Loser)
        return;
    const bool winner = kind == AreaKind::Winner;
    Platform::SetPlainText(result, Util::Localized(winner ? "vured_game_end_winner" : "vured_game_end_draw"));
    // Both colours are properties of the row itself, so they are changed in the QML.
    result.setProperty("color", area.property(winner ? "winnerColor" : "drawColor"));
}

void EndGamePopupView::SetWinnerChips(std::int64_t chips)
{
    if (_areas[0])
        SetText(*_areas[0], "chipText", Util::ChipFormat(chips, false, false));
}

void EndGamePopupView::OnLanguageUpdated(bool isTie, std::int64_t winnerChips)
{
    // In a tie nobody won the chips and row 0 is not in use, so its amount is left alone.
    if (!isTie)
        SetWinnerChips(winnerChips);
    SetInfoText();
    if (const auto browse = _browse.Lock())
        browse->Item()->setProperty("text", QString::fromStdString(Util::Localized(
                                                _isInspectTableToggled ? "game_end_popup_come_back_table_text"
                                                                       : "game_end_popup_browse_table_text")));
    if (const auto leave = _leave.Lock())
        leave->Item()->setProperty("text", QString::fromStdString(Util::Localized("game_end_popup_leave_table")));
}

void EndGamePopupView::SetInfoText()
{
    // Under one full second there is no number left to show, and the line says that the game
    // starts.
    if (_remainingTime >= Tick) {
        const std::string_view term = IsContinuous(_gameType) ? "continuous_end_game_popup_info_text_countdown"
                                                              : "end_game_popup_info_text_countdown";
        _info = Util::LocalizedFormat(term, TimerColor, _remainingTime.WholeSeconds());
    } else {
        _info = Util::Localized("end_game_popup_info_text_game_start");
    }
    if (_infoText)
        Platform::SetMarkup(*_infoText, _info);
}

Platform::Routine EndGamePopupView::Countdown()
{
    // Each number stands a whole second from the moment the popup shows it, and the end action comes a second after
    // "1", as the player reads it: on the clock's whole seconds the first number stood only what was left of the second
    // in which the hand ended, and "1" the rest of it more. The steps keep their own beat, one redraw a second, and
    // each reads the clock, so that a stalled frame shows the number that is due rather than the one after the last.
    const double start = Clock::Current().Elapsed().TotalSeconds();
    const std::int64_t total = _remainingTime.WholeSeconds();
    while (true) {
        // A step's frame comes a hair after its moment; the slack keeps a frame a hair early from showing it twice.
        constexpr double slack = 0.001;
        // The step is worked out from the time since the start, not counted up. If a frame stalls
        // until 3.2 s into an 8 s countdown, the step is 3 and the popup shows 5.
        const auto step =
            static_cast<std::int64_t>(std::floor(Clock::Current().Elapsed().TotalSeconds() - start + slack));
        const std::int64_t shown = total - step;
        // The end action is due when the number reaches 0. If DisposeAfterCountdown is called only
        // while 0 is standing, the next step, at -1, still gets here.
        if (shown <= 0 && _disposeRequired) {
            // The handle is cleared before the listener is called, so a Hide that comes from the
            // end action does not try to stop the routine it is running in.
            _countdown = {};
            EndAction();
            co_return;
        }
        // Nobody asked for an end action, so the count stops after 0 has had its second and the
        // popup stays up.
        if (shown < 0)
            break;
        _remainingTime = TimeSpan::FromSeconds(static_cast<double>(shown));
        if (const auto listener = _listener.Lock())
            listener->UpdateCountDown(static_cast<int>(shown));
        SetInfoText();
        _remainingTime -= Tick;
        // Waits until the next step's moment, not for a full second, so delays do not add up: at
        // 3.2 s the wait is 0.8 s.
        co_await Platform::Wait::RealSeconds{start + static_cast<double>(step + 1) -
                                             Clock::Current().Elapsed().TotalSeconds()};
    }
    _countdown = {};
}

void EndGamePopupView::EndAction()
{
    const auto listener = _listener.Lock();
    if (!listener)
        return;
    if (IsContinuous(_gameType))
        listener->OnLeaveTableForContinuousGame();
    else
        listener->OnClickNewGame();
}

void EndGamePopupView::ToggleBrowseTable()
{
    _isInspectTableToggled = !_isInspectTableToggled;
    // An item with zero opacity still takes input in Qt Quick, so fading alone would not be enough
    // to disable the leave button.
    if (const auto leave = _leave.Lock())
        leave->SetActive(!_isInspectTableToggled);
    if (_fadeGroup)
        _fadeGroup->setOpacity(_isInspectTableToggled ? 0 : 1);
    if (const auto browse = _browse.Lock())
        browse->Item()->setProperty("text", QString::fromStdString(Util::Localized(
                                                _isInspectTableToggled ? "game_end_popup_come_back_table_text"
                                                                       : "game_end_popup_browse_table_text")));
}

Task<> EndGamePopupView::Hide()
{
    // The request and the routine are both dropped before the base class hides the popup, so the
    // countdown cannot fire its end action during the closing animation.
    _disposeRequired = false;
    if (_countdown)
        StopRoutine(_countdown);
    _countdown = {};
    return AnimatedPopupMonoView::Hide();
}

} // namespace Quadrel::Core
