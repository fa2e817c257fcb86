#pragma once

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Interface/GamePopups/IEndGamePopupListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <vector>

namespace Quadrel::Core {

/// The result of a hand: the winner first with a crown, the chips won and every player's experience, or every
/// player marked as a draw; a countdown that ends with the next hand (or leaving, at the continuous tables).
class IEndGamePopupView : public virtual IView
{
public:
    virtual void SetEndGamePopupListener(Handle<IEndGamePopupListener> listener) = 0;
    /// `players` begins with the winner unless `isTie`. The winner is shown with `winnerChips`, plus `safeAmount`
    /// when `isSafeBroken`; a broken safe also shortens the countdown.
    virtual void Fill(const std::vector<TablePlayerPtr>& players, std::int64_t winnerChips, bool isSafeBroken,
                      std::int64_t safeAmount, bool isTie, ActiveGameModel::GameMode gameType) = 0;
    /// Arms the end action for when the countdown runs out.
    virtual void DisposeAfterCountdown() = 0;
    /// Re-renders the translated texts; the winner's chips with `winnerChips` unless `isTie`.
    virtual void OnLanguageUpdated(bool isTie, std::int64_t winnerChips) = 0;
};

} // namespace Quadrel::Core
