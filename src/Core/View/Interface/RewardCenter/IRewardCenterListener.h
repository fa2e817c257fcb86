#pragma once

#include "Core/Model/RewardCenter/RewardCenterModel.h"
#include "Core/Service/Audio/AudioClipType.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

class IRewardCenterListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
    /// A card's button, with the step it shows and the state the card gave its button.
    virtual void OnActionButtonPressed(const RewardCenterStageStepModel& stepModel,
                                       RewardCenterItemActionType itemActionType) = 0;
    virtual void PlaySound(AudioClipType soundType) = 0;
};

} // namespace Quadrel::Core
