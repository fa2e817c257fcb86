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
    SetPopupHeight(static_cast<int>(players.size()));
    if (!_countdown) {
        _remainingTime = isSafeBroken ? SafeBrokenCountdown : FullCountdown;
        _countdown = StartRoutine(Countdown());
    }
    const std::int64_t chips = isSafeBroken ? winnerChips + safeAmount : winnerChips;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const std::size_t index = isTie ? i + 1 : i;
        if (index >= _areas.size() || !_areas[index] || !players[i])
            continue;
        const AreaKind kind = isTie ? AreaKind::Draw : i == 0 ? AreaKind::Winner : AreaKind::Loser;
        FillArea(*_areas[index], *players[i], kind, chips);
    }
}

void EndGamePopupView::SetPopupHeight(int playerCount)
{
    if (!_wrapper)
        return;
    double height = PopupChrome;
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
    SetText(area, "chipText", kind == AreaKind::Winner ? Util::ChipFormat(chips, false, false) : std::string("0"));
    QQuickItem& result = Platform::FieldOf(area, "resultText");
    result.setVisible(kind != AreaKind::Loser);
    if (kind == AreaKind::Loser)
        return;
    const bool winner = kind == AreaKind::Winner;
    Platform::SetPlainText(result, Util::Localized(winner ? "vured_game_end_winner" : "vured_game_end_draw"));
    result.setProperty("color", area.property(winner ? "winnerColor" : "drawColor"));
}

void EndGamePopupView::SetWinnerChips(std::int64_t chips)
{
    if (_areas[0])
        SetText(*_areas[0], "chipText", Util::ChipFormat(chips, false, false));
}

void EndGamePopupView::OnLanguageUpdated(bool isTie, std::int64_t winnerChips)
{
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
    // The steps fall on the clock's whole seconds, where the timer rhythm and the other countdowns step too, so that a
    // second costs the table one frame, however far into a second the hand ended. A step shows the whole seconds from
    // its whole second to the end; the next hand is asked for at the end itself, as the player was told.
    const double start = Clock::Current().Elapsed().TotalSeconds();
    const double end = start + _remainingTime.TotalSeconds();
    const double origin = std::floor(start);
    while (true) {
        const double second = std::floor(std::max(origin, Clock::Current().Elapsed().TotalSeconds()));
        const auto shown = static_cast<std::int64_t>(std::floor(end - second));
        if (shown < 0)
            break;
        if (shown == 0 && _disposeRequired) {
            if (const double left = end - Clock::Current().Elapsed().TotalSeconds(); left > 0)
                co_await Platform::Wait::RealSeconds{left};
            _countdown = {};
            EndAction();
            co_return;
        }
        _remainingTime = TimeSpan::FromSeconds(static_cast<double>(shown));
        if (const auto listener = _listener.Lock())
            listener->UpdateCountDown(static_cast<int>(shown));
        SetInfoText();
        _remainingTime -= Tick;
        co_await Platform::Wait::NextWholeSecond{};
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
    _disposeRequired = false;
    if (_countdown)
        StopRoutine(_countdown);
    _countdown = {};
    return AnimatedPopupMonoView::Hide();
}

} // namespace Quadrel::Core
