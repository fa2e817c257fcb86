/*
 * Shows the safe's state on the HUD root and counts its reward up or down over time. Fill writes
 * the texts and progress at once, but for an animated change it only notes the start value and
 * sets the clock to 0. Step, called with each frame's time, then moves the label to the reward of
 * the stored pot. A negative clock means that no count is running.
 */
#include "Core/View/Concrete/Game/Table/GamePotView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Game/Table/CompletesOnExit.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/MainLoop.h"

#include <QQuickItem>

#include <algorithm>

namespace Quadrel::Core {

namespace {

void SetText(QQuickItem* label, std::string_view text)
{
    if (label)
        Platform::SetPlainText(*label, text);
}

QQuickItem* FieldOfRoot(QQuickItem* root, const char* field)
{
    // A missing property, or one that holds no item, casts to null, which SetText skips.
    return root ? qvariant_cast<QQuickItem*>(root->property(field)) : nullptr;
}

} // namespace

// The safe

int GamePotView::ShownHands(const GamePotData& pot, bool showFullGameCount)
{
    // The hand count includes the current hand, which counts only with the flag: 3 gives 2 without
    // it and 3 with it. A count of 0 would give -1, hence the lower bound.
    const int played = pot.PlayerHandCount - 1 + (showFullGameCount ? 1 : 0);
    return std::max(0, std::min(played, pot.RequiredPlayerHandCount));
}

void GamePotView::Fill(const GamePotData& pot, bool showFullGameCount)
{
    // A reward of -1 marks a table without a safe.
    const bool hasSafe = pot.Reward() != -1;
    Logger::Info("[GamePotView]::Fill, safe crack enabled : {0}", hasSafe);
    Logger::Info("[GamePotView]::Fill, enough player for safe crack : {0}",
                 pot.PlayerCount >= pot.MinPlayerCountForSafe);
    if (!_hud)
        return;
    _hud->setProperty("safeShown", hasSafe);
    if (!hasSafe)
        return;
    const bool handsRequired = pot.RequiredPlayerHandCount > 0;
    _hud->setProperty("progressShown", handsRequired);
    _pot = pot;
    SetText(FieldOfRoot(_hud, "safeCaption"), Util::Localized("table_safe"));
    // An animated fill with an unchanged reward takes neither branch and leaves the label alone.
    if (pot.AnimateSafeChips && pot.Reward() != _lastSafeChips) {
        _countFrom = _lastSafeChips;
        _countElapsed = 0;
    } else if (!pot.AnimateSafeChips) {
        // Stops a running count, which would otherwise overwrite this reward at the next Step.
        _countElapsed = -1;
        ShowReward(pot.Reward());
        _lastSafeChips = pot.Reward();
    }
    QQuickItem* description = FieldOfRoot(_hud, "descriptionLabel");
    // Returning here also keeps the division for the progress below from dividing by zero.
    if (!handsRequired) {
        _hud->setProperty("fullShown", pot.IsFull());
        SetText(description, pot.PlayerCount < pot.MinPlayerCountForSafe
                                 ? Util::LocalizedFormat("game_pot_requires_x_players", pot.MinPlayerCountForSafe)
                                 : Util::Localized("game_pot_available"));
        return;
    }
    _hud->setProperty("fullShown", pot.IsFull());
    const int shown = ShownHands(pot, showFullGameCount);
    SetText(FieldOfRoot(_hud, "progressLabel"), Format("{0}/{1}", shown, pot.RequiredPlayerHandCount));
    _hud->setProperty("progress", static_cast<double>(shown) / pot.RequiredPlayerHandCount);
    std::string text;
    // Missing players come before missing hands, so only one need is named at a time.
    if (pot.PlayerCount < pot.MinPlayerCountForSafe)
        text = Util::LocalizedFormat("game_pot_requires_x_players", pot.MinPlayerCountForSafe);
    else if (shown < pot.RequiredPlayerHandCount)
        text = Util::LocalizedFormat("game_pot_requires_n_games", pot.RequiredPlayerHandCount);
    else
        text = Util::Localized("game_pot_available");
    SetText(description, text);
}

void GamePotView::ShowReward(std::int64_t reward)
{
    SetText(FieldOfRoot(_hud, "rewardLabel"), Util::ChipFormat(reward, false, false));
}

bool GamePotView::Step(double deltaSeconds)
{
    if (_countElapsed < 0)
        return false;
    _countElapsed += deltaSeconds;
    // Ending on the reward itself avoids a rounded last value, and only a settled reward becomes
    // the next start.
    if (_countElapsed >= RewardCount.TotalSeconds()) {
        _countElapsed = -1;
        ShowReward(_pot.Reward());
        _lastSafeChips = _pot.Reward();
        return false;
    }
    const double t = _countElapsed / RewardCount.TotalSeconds();
    // From 1000 to 5000, 0.25 s into the 1 s count gives 1000 + 4000 * 0.25 = 2000. A falling
    // reward gives a negative difference and counts down.
    const auto value =
        _countFrom + static_cast<std::int64_t>(std::llround(static_cast<double>(_pot.Reward() - _countFrom) * t));
    ShowReward(value);
    return true;
}

} // namespace Quadrel::Core
