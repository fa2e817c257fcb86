#pragma once

#include "Platform/Scene/Vector3.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <functional>

namespace Quadrel::Core {

/// The chest of one table as the time-bonus manager drives it: its countdown and the passage to the next phase. The
/// chest is also a controller (`IController`), which the manager shows, hides and disposes.
class ITimeBonusController : public virtual Object
{
public:
    virtual void Initialize(Platform::Vector3 endPosition, std::function<void()> onFinish) = 0;
    virtual void OpenChest() = 0;
    virtual void PassNextStage(int nextStage, std::int64_t prize) = 0;
    virtual void SetTargetPosition(Platform::Vector3 position) = 0;
    /// Counts `remainingTime` seconds down, or opens the chest when nothing is left.
    virtual void Start(int remainingTime) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

} // namespace Quadrel::Core
