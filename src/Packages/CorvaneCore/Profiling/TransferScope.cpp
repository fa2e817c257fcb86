/*
 * Keeps the name that EnterScope replaced and hands it to LeaveScope, so a scope has to be
 * destroyed on the thread that made it. A null collector stands for an inactive scope.
 */
#include "Packages/CorvaneCore/Profiling/TransferScope.h"

#include "Packages/CorvaneCore/Profiling/TransferCollector.h"

namespace Corvane::Core {

TransferScope::TransferScope(TransferCollector& collector, const std::string& name, bool active) :
    _collector(active ? &collector : nullptr)
{
    if (_collector)
        _parent = _collector->EnterScope(name);
}

TransferScope::~TransferScope()
{
    if (_collector)
        _collector->LeaveScope(_parent);
}

} // namespace Corvane::Core
