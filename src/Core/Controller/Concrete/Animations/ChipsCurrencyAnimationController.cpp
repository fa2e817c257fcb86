/*
 * Closes the chips' fly-in in its context under the interface that serves as its key.
 */
#include "Core/Controller/Concrete/Animations/ChipsCurrencyAnimationController.h"

#include "Core/Contexts/IContext.h"

namespace Quadrel::Core {

void ChipsCurrencyAnimationController::CloseInContext(IContext& context)
{
    context.Close<IChipsCurrencyAnimationController>();
}

} // namespace Quadrel::Core
