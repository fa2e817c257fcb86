#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Interface/GamePopups/IEndGamePopupListener.h"
#include "Core/View/Interface/GamePopups/IEndGamePopupView.h"
#include "Runtime/Handle.h"

#include <array>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The result popup's looks. Fields of its QML: `popupWrapper`, `fadeGroup`, `playerAreaContainer`, the rows
/// `area0` (the winner's layout) to `area4` with their own fields (`nameText`, `chipText`, `levelText`, `crown`,
/// `resultText`), `infoText`, `leaveButton`, `browseTableButton` and `closeButton` (the same toggle, which the back key
/// presses). Each number of the countdown stands a whole second from the moment it shows.
class EndGamePopupView final : public AnimatedPopupMonoView, public IEndGamePopupView
{
public:
    static constexpr std::string_view TimerColor = "#24BF00";
    /// Room for the frame's rim, the countdown line below the rows and the buttons over the lower rim.
    static constexpr double PopupChrome = 156;
    static constexpr int AreaCount = 5;
    static constexpr TimeSpan SafeBrokenCountdown = TimeSpan::FromSeconds(4);
    static constexpr TimeSpan FullCountdown = TimeSpan::FromSeconds(8);
    /// The countdown's step.
    static constexpr TimeSpan Tick = TimeSpan::FromSeconds(1);

    void SetEndGamePopupListener(Handle<IEndGamePopupListener> listener) override { _listener = std::move(listener); }
    void Fill(const std::vector<TablePlayerPtr>& players, std::int64_t winnerChips, bool isSafeBroken,
              std::int64_t safeAmount, bool isTie, ActiveGameModel::GameMode gameType) override;
    void DisposeAfterCountdown() override { _disposeRequired = true; }
    void OnLanguageUpdated(bool isTie, std::int64_t winnerChips) override;
    Task<> Hide() override;

    TimeSpan RemainingTime() const { return _remainingTime; }
    bool IsBrowsingTable() const { return _isInspectTableToggled; }
    /// What the browse button does: fades the result out to show the final table, or back in.
    void ToggleBrowseTable();
    const std::string& InfoText() const { return _info; }

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    enum class AreaKind { Winner, Loser, Draw };

    void SetPopupHeight(int playerCount);
    void FillArea(QQuickItem& area, const TablePlayer& player, AreaKind kind, std::int64_t chips);
    void SetWinnerChips(std::int64_t chips);
    void SetInfoText();
    void EndAction();
    Platform::Routine Countdown();

    Handle<IEndGamePopupListener> _listener;
    std::array<QPointer<QQuickItem>, AreaCount> _areas;
    QPointer<QQuickItem> _wrapper;
    QPointer<QQuickItem> _fadeGroup;
    QPointer<QQuickItem> _infoText;
    Handle<Engine::UiButton> _leave;
    Handle<Engine::UiButton> _browse;
    Platform::RoutineHandle _countdown;
    ActiveGameModel::GameMode _gameType = ActiveGameModel::GameMode::Default;
    TimeSpan _remainingTime;
    bool _disposeRequired = false;
    bool _isInspectTableToggled = false;
    bool _isTie = false;
    std::string _info;
};

} // namespace Quadrel::Core
