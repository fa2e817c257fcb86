#pragma once

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Interface/Game/IBaseGameUIView.h"
#include "Core/View/Interface/Game/IBasicGameListener.h"
#include "Runtime/Handle.h"
#include "Runtime/Task.h"

#include <cstdint>

namespace Quadrel::Core {

/// The classic table's HUD: the menu, the stake, the safe with its won animation, chat and go double.
class IBasicGameUiView : public virtual IBaseGameUIView
{
public:
    virtual void SetListener(Handle<IBasicGameListener> listener) = 0;
    /// `showFullGameCount` counts the hand that has just ended among the played ones.
    virtual void SetGameData(std::int64_t bet, const GamePotData& pot, bool showFullGameCount,
                             ActiveGameModel::GameMode gameType) = 0;
    virtual void GameStarted(bool isSpectator) = 0;
    /// Completes with true once the safe's won animation has played.
    virtual Task<bool> PlaySafeAnimation() = 0;
    virtual void SetFillButtonActive(bool isActive) = 0;
};

} // namespace Quadrel::Core
