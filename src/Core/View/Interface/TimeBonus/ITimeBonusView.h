#pragma once

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/TimeBonus/ITimeBonusListener.h"
#include "Platform/Scene/Vector3.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <memory>

namespace Quadrel::Core {

class TimeBonusModel;

/// The time-bonus chest near the local seat: the chest with its countdown and progress line, and the list of the
/// stages with their prizes, which a tap opens and closes.
class ITimeBonusView : public virtual IView
{
public:
    virtual void Initialize(std::shared_ptr<TimeBonusModel> model, Platform::Vector3 endPosition,
                            Handle<ITimeBonusListener> listener, ActiveGameModel::GameMode gameMode) = 0;
    virtual void OpenChest() = 0;
    virtual void Tick(int time) = 0;
    /// The chips of a claim fly to the seat, then the rows show `nextStage`.
    virtual void PassNextPhase(std::int64_t prize, int nextStage) = 0;
    virtual void StartTimer(int remainingTime) = 0;
    virtual void PauseTimer() = 0;
    virtual void CloseChestList() = 0;
};

} // namespace Quadrel::Core
