/*
 * Shows the main screens of the sign-in and lobby contexts.
 */
#include "Core/Contexts/ScreenContexts.h"

#include "Core/Controller/Concrete/Legal/LegalController.h"
#include "Core/Controller/Concrete/Login/LoginController.h"

namespace Quadrel::Core {

Task<> LoginContext::ShowMain(ContextType /*previous*/)
{
    // The login controller stands for both: if it is there, the legal one was added with it, and a
    // repeated call just opens the existing screen.
    if (!TryGet<LoginController>()) {
        Add<LoginController>(New<LoginController>(ServiceLocator, Handle<IContext>(this)));
        Add<LegalController>(New<LegalController>(ServiceLocator, Handle<IContext>(this)));
    }
    Open<LoginController>();
    return Task<>::Completed();
}

Task<> MenuContext::ShowMain(ContextType previous)
{
    // A finished start isn't reused: a call after it has completed runs `Start` again.
    if (_start && !_start.IsCompleted())
        return _start;
    _start = Start(previous);
    return _start;
}

Task<> MenuContext::Start(ContextType /*previous*/)
{
    co_return;
}

} // namespace Quadrel::Core
