#pragma once

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Interface/IView.h"
#include "Platform/Scene/Geometry.h"

#include <cstdint>
#include <memory>

namespace Quadrel::Core {

class TimeBonusModel;

/// What the chest reports to its controller.
class ITimeBonusListener : public virtual Object
{
public:
    virtual void OnClick() = 0;
    /// The chips of a claim have reached the seat.
    virtual void OnFinishAnimation() = 0;
    virtual Platform::Vector3 GetTargetPosition() const = 0;
    virtual void OnTimerCompleted() = 0;
    virtual void OnTick(int remaining, int interval) = 0;
};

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
