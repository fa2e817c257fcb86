#include "Core/Contexts/ScreenContexts.h"

namespace Quadrel::Core {

Task<> LoginContext::ShowMain(ContextType /*previous*/)
{
    return Task<>::Completed();
}

Task<> MenuContext::ShowMain(ContextType previous)
{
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
