/*
 * Closes the tickets' fly-in in its context under the interface that serves as its key.
 */
#include "Core/Controller/Concrete/Animations/TicketCurrencyAnimationController.h"

#include "Core/Contexts/IContext.h"

namespace Quadrel::Core {

void TicketCurrencyAnimationController::CloseInContext(IContext& context)
{
    context.Close<ITicketCurrencyAnimationController>();
}

} // namespace Quadrel::Core
