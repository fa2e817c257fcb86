#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// Why the wheel could not be turned.
enum class FortuneWheelError { NoAvailableWheel = 0, NotEnoughDiamonds = 1 };
QUADREL_ENUM(FortuneWheelError, NoAvailableWheel, NotEnoughDiamonds)

/// Carries the wheel's errors to the main screen, which explains them to the player while it is loaded.
class TarvoErrorModel final : public virtual Object
{
public:
    Event<FortuneWheelError> OnFortuneWheelError;

    void SetFortuneWheelError(FortuneWheelError error) { OnFortuneWheelError.Raise(error); }
};

} // namespace Quadrel::Core
